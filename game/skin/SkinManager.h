#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/data/master/SkinMaster.h"
#include "game/skin/DetailPopup.h"
#include "game/skin/ListViewElement.h"

namespace Skin {

// The controller of the Skin scene: lists the skins of one kind at a time in
// a fixed pool of cells, equips an acquired skin on a click, and opens the
// detail popup for one that is not acquired yet.
class SkinManager : public Engine::Component {
public:
    using SkinType = Data::Master::SkinMaster::SkinType;

    // Editor-set: the three tabs, the cell pool (at least
    // SkinMaster::SkinMaxCreatableNum cells) and the detail popup.
    Engine::Ref<ListViewElement> typeTabRing;
    Engine::Ref<ListViewElement> typeTabBackground;
    Engine::Ref<ListViewElement> typeTabPrize;
    std::vector<Engine::Ref<ListViewElement>> elements;
    Engine::Ref<DetailPopup> popup;

    const Data::Master::SkinMaster* SkinMaster() const { return skinMaster.get(); }
    SkinType NowSkinType() const { return nowSkinType; }
    // Ring, background and prize, in that order; a tab's id is its kind's value.
    const std::vector<Engine::Ref<ListViewElement>>& Tabs() const { return tabs; }
    int SelectedTabId() const { return selectedTabId; }
    // The cell of the equipped skin, or none.
    ListViewElement* SelectedElement() const { return selectedElement.Get(); }

    void OnClickTab(int id, SkinType type);
    void UpdateListView(SkinType type);
    void OnClickElement(ListViewElement& element);
    // Equips the cell's skin (an equipped new skin becomes acquired) and saves.
    void UpdatePlayerSkin(ListViewElement& element, SkinType type);
    // The equipped skin of a kind; -1, with an error, for a kind not defined.
    int FetchPlayerSkinId(SkinType type) const;
    // Opens the detail popup; the list is rebuilt whenever it closes.
    void CreatePopup(int skinId);

    const char* StateName() const override { return "SkinManager"; }
    void WriteState(nlohmann::ordered_json& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Each tab shows the new mark while a skin of its kind is new.
    void UpdateTabMarks();
    static constexpr auto CellCount = static_cast<std::size_t>(Data::Master::SkinMaster::SkinMaxCreatableNum);

    void InitializeTab(const Engine::Ref<ListViewElement>& tab, SkinType type, bool isActive);
    void ShowSkin(ListViewElement& element, int skinId, const std::vector<int>& ownedIds, int equippedId);

    std::shared_ptr<Data::Master::SkinMaster> skinMaster;
    SkinType nowSkinType = SkinType::Ring;
    std::vector<Engine::Ref<ListViewElement>> tabs;
    int selectedTabId = -1;
    Engine::Ref<ListViewElement> selectedElement;
};

}  // namespace Skin
