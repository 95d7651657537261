#include "game/skin/ListViewElement.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/util/SiblingButton.h"

void ListViewElement::Awake() {
    myButton = Util::SiblingButton::Of(*this);
    if (Engine::Button* button = myButton.Get()) clickSubscription = button->onClick.Subscribe([this] { OnClick(); });
    if (Engine::Image* image = ButtonImage()) defaultColor = image->GetColor();
}

void ListViewElement::Initialize(int id, bool isActive, ClickCallback onClick) {
    this->id = id;
    OnClickEvent = std::move(onClick);
    this->isActive = isActive;
    Activate();
}

void ListViewElement::Initialize(int id, std::shared_ptr<Engine::Sprite> sp, bool isActive, bool isSelected,
                                 bool isNew, ClickCallback onClick) {
    this->isActive = isActive;
    this->id = id;
    this->isNew = isNew;
    this->isSelected = isSelected;
    OnClickEvent = std::move(onClick);
    if (Engine::Image* image = ButtonImage()) image->SetSprite(std::move(sp));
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

void ListViewElement::HideNew() {
    isNew = false;
    SetMarkShown(imgNew, false);
}

// The handler may initialise this cell again: call a copy, not the member it replaces.
void ListViewElement::OnClick() {
    ClickCallback callback = OnClickEvent;
    if (callback) callback(*this);
}

Engine::Image* ListViewElement::ButtonImage() const {
    const Engine::Button* button = myButton.Get();
    return button ? dynamic_cast<Engine::Image*>(button->TargetGraphic()) : nullptr;
}

void ListViewElement::SetButtonImageColor(Engine::Color color) {
    if (Engine::Image* image = ButtonImage()) image->SetColor(color);
}

void ListViewElement::SetMarkShown(const Engine::Ref<Engine::Image>& mark, bool isShown) {
    if (Engine::Image* image = mark.Get()) image->SetEnabled(isShown);
}
