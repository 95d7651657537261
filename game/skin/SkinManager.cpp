/*
 * Runs the skin screen: a tab click picks a kind, the cells are refilled from the catalogue and
 * the player data, and a click on a cell equips its skin or opens the popup. Awake sets up the
 * tabs, then Start selects the ring tab, which fills the list for the first time. Owned, new and
 * equipped skins are read from PlayerDataManager at each refill, and the cells keep copies of
 * those states. Closing the popup refills the list, so a skin unlocked there shows as acquired.
 */
#include "game/skin/SkinManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/BackgroundManager.h"
#include "game/shell/EnumExtensions.h"
#include "game/shell/RequireLinks.h"
#include "game/skin/SkinCatalogue.h"
#include "game/shell/AudioManager.h"

namespace Skin {

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// The cells and tabs woke before this (they come first in the scene), so
// the tabs can be initialised here.
void SkinManager::Awake() {
    RequireLink(typeTabRing, "Skin::SkinManager", "typeTabRing");
    RequireLink(typeTabBackground, "Skin::SkinManager", "typeTabBackground");
    RequireLink(typeTabPrize, "Skin::SkinManager", "typeTabPrize");
    RequireLink(elements, "Skin::SkinManager", "elements", CellCount);
    RequireLink(popup, "Skin::SkinManager", "popup");
    skinMaster = SkinCatalogue::Load();
    InitializeTab(typeTabRing, SkinType::Ring, true);
    InitializeTab(typeTabBackground, SkinType::Background, false);
    InitializeTab(typeTabPrize, SkinType::Prize, false);
    tabs = {typeTabRing, typeTabBackground, typeTabPrize};
}

// The skin screen goes on with the title's music.
void SkinManager::Start() {
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeBgm(AudioManager::BgmName::Default);
    // selectedTabId is still -1 here, so the call passes the same-tab check in OnClickTab and
    // builds the first list.
    OnClickTab(static_cast<int>(SkinType::Ring), SkinType::Ring);
}

void SkinManager::InitializeTab(const Engine::Ref<ListViewElement>& tab, SkinType type, bool isActive) {
    // The id is the kind's numeric value, and UpdateTabMarks casts it back to a SkinType, so the
    // two must stay equal.
    tab->Initialize(static_cast<int>(type), isActive,
                            [this, type](ListViewElement&) { OnClickTab(static_cast<int>(type), type); });
}

void SkinManager::OnClickTab(int id, SkinType type) {
    // A second click on the open tab does nothing; refreshing the same kind goes through
    // UpdateListView directly, as the popup's callback does.
    if (id == selectedTabId) return;
    selectedTabId = id;
    for (const auto& tab : tabs) {
        if (tab->Id() == id)
            tab->Activate();
        else
            tab->Deactivate();
    }
    UpdateListView(type);
}

// SelectedElement is not cleared first: when the equipped skin of the kind
// is not among the cells, the cell selected before stays SelectedElement.
void SkinManager::UpdateListView(SkinType type) {
    nowSkinType = type;
    const std::vector<int> ids = skinMaster->GetSkinIdList(type);
    const std::vector<int> ownedIds = PlayerDataManager::Instance().GetAllAcquiredSkinIds();
    const int equippedId = FetchPlayerSkinId(nowSkinType);
    // The pool has a fixed size: with 5 ids, cells 0 to 4 show them and the later ones are
    // switched off. Ids past CellCount get no cell.
    for (std::size_t index = 0; index < CellCount; ++index) {
        ListViewElement& element = *elements[index];
        if (index >= ids.size()) {
            element.Object().SetActive(false);
            continue;
        }
        ShowSkin(element, ids[index], ownedIds, equippedId);
    }
    UpdateTabMarks();
}

// Goes through the tabs of all three kinds, not just the one shown, since a new skin may belong to
// a kind whose list is closed. A kind without skins gets no mark.
void SkinManager::UpdateTabMarks() {
    const PlayerDataManager& player = PlayerDataManager::Instance();
    for (const auto& tab : tabs) {
        const std::vector<int> ids = skinMaster->GetSkinIdList(static_cast<SkinType>(tab->Id()));
        if (std::any_of(ids.begin(), ids.end(), [&](int id) { return player.IsNewSkinId(id); }))
            tab->ShowNew();
        else
            tab->HideNew();
    }
}

void SkinManager::ShowSkin(ListViewElement& element, int skinId, const std::vector<int>& ownedIds, int equippedId) {
    const bool isActive = Contains(ownedIds, skinId);
    const bool isSelected = equippedId == skinId;
    const bool isNew = PlayerDataManager::Instance().IsNewSkinId(skinId);
    // An earlier, shorter list may have switched this cell off, so it is switched on again before
    // it is filled.
    element.Object().SetActive(true);
    element.Initialize(skinId, skinMaster->GetThumbnailSprite(skinId), isActive, isSelected, isNew,
                       [this](ListViewElement& cell) { OnClickElement(cell); });
    if (isSelected) selectedElement = &element;
}

void SkinManager::OnClickElement(ListViewElement& element) {
    // Ownership is the copy the cell got at the last refill, so the list must be refilled after an
    // unlock before the skin can be equipped.
    if (!element.IsActive()) {
        CreatePopup(element.Id());
        return;
    }
    if (ListViewElement* selected = selectedElement.Get()) {
        // Selecting the same skin again ends here, before anything is written or saved. Otherwise
        // the old cell loses its mark before the new one gets it, so the two are not marked
        // together.
        if (selected->Id() == element.Id()) return;
        selected->Deselect();
    }
    selectedElement = &element;
    element.Select();
    UpdatePlayerSkin(element, nowSkinType);
}

void SkinManager::UpdatePlayerSkin(ListViewElement& element, SkinType type) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    const int skinId = element.Id();
    // The transfer comes before UpdateTabMarks because that method asks the player data: the tab
    // loses its mark here when this was the last new skin of its kind.
    if (element.IsNew()) {
        player.TransferSkinId(skinId);
        element.HideNew();
        UpdateTabMarks();
    }
    switch (type) {
        case SkinType::Ring:
            player.SetRingSkinId(skinId);
            break;
        case SkinType::Background:
            player.SetBackgroundSkinId(skinId);
            // The background is a boot object: a screen built on its own in a test has none.
            if (BackgroundManager* background = BackgroundManager::Instance()) background->ChangeSprite(skinId);
            break;
        case SkinType::Prize:
            player.SetPrizeSkinId(skinId);
            break;
    }
    // One save at the end covers both the transfer of a new skin and the newly equipped id.
    player.Save();
}

int SkinManager::FetchPlayerSkinId(SkinType type) const {
    const PlayerDataManager& player = PlayerDataManager::Instance();
    switch (type) {
        case SkinType::Ring: return player.SelectRingSkinId();
        case SkinType::Background: return player.SelectBackgroundSkinId();
        case SkinType::Prize: return player.SelectPrizeSkinId();
    }
    // Reached only with a value outside the three cases, such as a bad cast. The message says that
    // the given skin type is not defined.
    Engine::Log::Error("指定のスキンタイプは定義されていません");
    return -1;
}

void SkinManager::CreatePopup(int skinId) {
    // nowSkinType is read when the popup closes, not when it opens, so the refill shows the kind
    // listed at that moment.
    popup->Open(skinId, [this] { UpdateListView(nowSkinType); });
    Engine::Log::Info("Click:" + std::to_string(skinId));
}

void SkinManager::WriteState(nlohmann::ordered_json& out) const {
    out["NowSkinType"] = std::string(ExtensionMethods::EnumExtensions::Name(nowSkinType).value_or(""));
    out["SelectedTabId"] = selectedTabId;
    out["IsPopupOpen"] = popup->IsOpen();
    out["MySkinId"] = popup->MySkinId();
    const ListViewElement* selected = selectedElement.Get();
    // A default-constructed json value is null, which stands for no selected cell.
    out["SelectedElement"] = selected ? nlohmann::ordered_json(selected->Id()) : nlohmann::ordered_json();
    // Cells switched off are left out because they can still hold the id of a skin from an earlier
    // list.
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const auto& cell : elements)
        if (cell->Object().ActiveSelf()) cells.push_back(cell->Id());
    out["Cells"] = cells;
}

}  // namespace Skin
