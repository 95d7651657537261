#pragma once
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Engine {
struct Sprite;
}

// A clickable cell of the skin screen: one of its tabs, or one skin of its
// list. The button's image carries both the thumbnail and the tint that
// tells an active cell from one that is not; optional marks show a new skin
// and the selected one.
class ListViewElement : public Engine::Component {
public:
    using ClickCallback = std::function<void(ListViewElement&)>;

    // Editor-set: the tint of the button image while the cell is deactivated.
    Engine::Color disabledColor = Engine::Color::White();
    // Editor-set, optional: the new mark and the selection mark.
    Engine::Ref<Engine::Image> imgNew;
    Engine::Ref<Engine::Image> imgSelected;

    // Invoked with the cell itself on every click.
    ClickCallback OnClickEvent;

    // The skin id of a list cell, or the tab id 0..2 of a tab.
    int Id() const { return id; }
    // List cells: the skin is acquired. Tabs store it only.
    bool IsActive() const { return isActive; }
    // The skin is acquired and has not been equipped since.
    bool IsNew() const { return isNew; }
    bool IsSelected() const { return isSelected; }
    Engine::Button* MyButton() const { return myButton.Get(); }
    // The button image's colour when the cell was created.
    Engine::Color DefaultColor() const { return defaultColor; }

    // For a tab: the tab always starts in its default colour.
    void Initialize(int id, bool isActive, ClickCallback onClick);
    // For a list cell: shows the skin's thumbnail in the given states.
    void Initialize(int id, std::shared_ptr<Engine::Sprite> sp, bool isActive, bool isSelected, bool isNew,
                    ClickCallback onClick);

    // The two tints; neither changes IsActive.
    void Activate();
    void Deactivate();
    void Select();
    void Deselect();
    // Shows the new mark; IsNew is not changed.
    void ShowNew();
    void HideNew();

protected:
    void Awake() override;

private:
    void OnClick();
    // The graphic the button drives, which shows the thumbnail and the tint.
    void SetButtonImageColor(Engine::Color color);
    static void SetMarkShown(const Engine::Ref<Engine::Image>& mark, bool isShown);

    int id = 0;
    bool isActive = false;
    bool isNew = false;
    bool isSelected = false;
    Engine::Ref<Engine::Button> myButton;
    Engine::Ref<Engine::Image> myImage;
    Engine::Color defaultColor = Engine::Color::White();
    Engine::Subscription clickSubscription;
};
