/*
 * Logs the request, hands it to the page and reports true without waiting for an outcome.
 */
#include "app/web/WebShareSheet.h"

#include "app/web/WebPage.h"
#include "engine/core/Log.h"

bool WebShareSheet::Share(const Sdk::ShareRequest& request) {
    Engine::Log::Info("Share sheet: " + request.imagePath.string() + " with " + request.url);
    WebPage::Share(request.text, request.url, request.imagePath.string());
    return true;
}
