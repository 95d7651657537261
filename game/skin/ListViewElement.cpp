/*
 * Gives a cell its click handling, tint and marks. Awake finds the sibling button, takes its
 * target image and keeps that image's colour; an Initialize call then sets the id, the states and
 * the callback. Awake has to come first, because both overloads tint through myImage. A click goes
 * to the owner with the cell as argument and changes nothing here by itself.
 */
#include "game/skin/ListViewElement.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/shell/RequireLinks.h"
#include "game/util/SiblingButton.h"

void ListViewElement::Awake() {
    myButton = Util::SiblingButton::Of(*this);
    if (!myButton) return;  // SiblingButton has said so
    clickSubscription = myButton->onClick.Subscribe([this] { OnClick(); });
    myImage = dynamic_cast<Engine::Image*>(myButton->TargetGraphic());
    // Read before any tint is applied, so Activate can restore it after disabledColor was set.
    if (RequireLink(myImage, "Skin::ListViewElement", "myImage (its button's target image)"))
        defaultColor = myImage->GetColor();
}

void ListViewElement::Initialize(int id, bool isActive, ClickCallback onClick) {
    this->id = id;
    OnClickEvent = std::move(onClick);
    this->isActive = isActive;
    // The tint ignores isActive: a tab initialised with false still starts in the default colour.
    Activate();
}

void ListViewElement::Initialize(int id, std::shared_ptr<Engine::Sprite> sp, bool isActive, bool isSelected,
                                 bool isNew, ClickCallback onClick) {
    this->isActive = isActive;
    this->id = id;
    this->isNew = isNew;
    this->isSelected = isSelected;
    OnClickEvent = std::move(onClick);
    myImage->SetSprite(std::move(sp));
    // Cells are reused for other skins, so each state needs both branches: without them an earlier
    // skin's tint or mark would remain.
    if (this->isActive)
        Activate();
    else
        Deactivate();
    if (this->isSelected)
        Select();
    else
        Deselect();
    if (this->isNew)
        ShowNew();
    else
        HideNew();
}

void ListViewElement::Activate() { SetButtonImageColor(defaultColor); }

void ListViewElement::Deactivate() { SetButtonImageColor(disabledColor); }

void ListViewElement::Select() {
    isSelected = true;
    SetMarkShown(imgSelected, true);
}

void ListViewElement::Deselect() {
    isSelected = false;
    SetMarkShown(imgSelected, false);
}

void ListViewElement::ShowNew() { SetMarkShown(imgNew, true); }

// Clears the flag too, so equipping this cell again later skips the transfer in
// SkinManager::UpdatePlayerSkin.
void ListViewElement::HideNew() {
    isNew = false;
    SetMarkShown(imgNew, false);
}

// The handler may initialise this cell again: call a copy, not the member it replaces.
void ListViewElement::OnClick() {
    ClickCallback callback = OnClickEvent;
    if (callback) callback(*this);
}

void ListViewElement::SetButtonImageColor(Engine::Color color) {
    myImage->SetColor(color);
}

// The tabs leave their marks empty: they are never selected or new.
void ListViewElement::SetMarkShown(const Engine::Ref<Engine::Image>& mark, bool isShown) {
    if (Engine::Image* image = mark.Get()) image->SetEnabled(isShown);
}
