// Sample sheets of the stock widgets, for judging the theme.

#include "data/GameDataMgr.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/BagSetUp.h"
#include "drive/gallery/Gallery.h"
#include "engine/templates/Template.h"
#include "engine/ui/TableView.h"
#include "hall/model/ViewEquipCfgs.h"
#include "ui/UIMgr.h"
#include "ui/screens/PopBase.h"
#include "ui/widgets/AutoCenterList.h"
#include "ui/widgets/CenterListItem.h"
#include "ui/widgets/ConditionTemplete.h"
#include "ui/widgets/GoodsItemsGroup.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/Goods_Item.h"
#include "ui/widgets/GrayCT.h"
#include "ui/widgets/PriceBtnTpl.h"
#include "ui/widgets/PropertyChangeTemplete.h"
#include "ui/widgets/SldTemplete.h"
#include "ui/widgets/UIProgressBar.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/screens/ServiceSkillDetailTpl.h"

namespace {

// A dialog around some template text.
class Sheet {
 public:
  // The content goes between the Dialog tags as it is, so it must be made of whole elements. The
  // nodes are built before the constructor returns, so Get can be called right away. There is no
  // destructor to take the dialog down: it stays under m_PopContent after the entry's local Sheet
  // is gone.
  explicit Sheet(const std::string& content) {
    Pop_Mask::Open();
    const std::string xml = R"(<Dialog title="Common_1015" closable="false" maxHeight="1040">)" + content + "</Dialog>";
    m_Root = Template::Parse("Sheet", xml).Instantiate(UIMgr::Instance()->m_PopContent);
  }

  // Finds a widget by its type and its place among those of that type in the sheet, counted from
  // 0: Get<PriceBtnTpl>(2) is the third price button. Moving elements about in the template text
  // can therefore change which widget an index means, and an index past the last one throws.
  template <class T>
  Ref<T> Get(int index = 0) const {
    return m_Root->GetComponentsInChildren<T>().at(index);
  }

 private:
  Ref<Node> m_Root;
};

// Sets the amount in the bag as well as building the item, so the order of calls matters when two
// of them name the same goods. Holding("goods_paint", 1, 2) leaves 1 in the bag and asks for 2, a
// cost that can't be met.
GoodsItem Holding(const std::string& goodsId, int64_t held, int64_t count) {
  BagSetUp::SetAmount(goodsId, held);
  return {goodsId, count};
}

const GalleryEntry kPurchase("Widgets_Purchase", [](Driver&) {
  const Sheet sheet(R"(
    <Row gap="20">
      <Card layout="Stack" padding="10"><FacilityView m_EquipId="Hall_Desk1" m_EquipLv="1" size="130"/></Card>
      <Column grow="1" gap="8" align="start">
        <Label text="goods_timber_Name" style="heading"/>
        <Tag text="Common_1011"/>
        <Label text="goods_timber_Des" style="note left"/>
      </Column>
    </Row>
    <Properties/>
    <Conditions/>
    <GoodsRow slotStyle="cost"/>
    <Row gap="20"><Button style="ad" text="Common_1009" grow="1"/><PriceButton grow="1"/></Row>
    <Row gap="20"><PriceButton grow="1"/><PriceButton grow="1"/></Row>)");
  // The last row leaves its middle text empty, so that the list is also seen with a value missing.
  sheet.Get<PropertyChangeList>()->Show({{_ToLanguage("goods_money_Name"), "+40", "+65"},
                                         {_ToLanguage("goods_Popularity_Name"), "120", "180"},
                                         {_ToLanguage("goods_diamond_Name"), "", _ToSpriteText("💎") + "5"}});
  // Works on a copy, so the change below doesn't reach the shared config. The first condition is
  // doubled and the copy given another value, which puts two conditions on the sheet; the config
  // must have at least one.
  std::vector<Condition> conditions = GameDataMgr::ViewEquipCfgs()->GetConfig("Hall_Desk3")->EquipLVs.at(0)->BuyCond;
  conditions.push_back(conditions.at(0));
  conditions.back().Value = {"1"};
  sheet.Get<ConditionList>()->Show(conditions);
  // One cost is met with a little to spare (6 held, 4 asked), one is short (1 held, 2 asked), and
  // one is met many times over.
  sheet.Get<GoodsItemsGroup>()->SetConsume(
      {Holding("goods_timber", 6, 4), Holding("goods_paint", 1, 2), Holding("goods_money", 12400, 1800)});
  // This price is covered because the line above has just put 12400 of the money in the bag.
  sheet.Get<PriceBtnTpl>(0)->Init("", GoodsItem("goods_money", 1800)).RefreshUI();
  sheet.Get<PriceBtnTpl>(1)->Init("Common_1010", {}).ShowGryMask();
  // Here 20 are held against a price of 80, so this button shows a price that is out of reach.
  sheet.Get<PriceBtnTpl>(2)->Init("Common_1003", Holding("goods_diamond", 20, 80)).RefreshUI();
});

const GalleryEntry kControls("Widgets_Controls", [](Driver&) {
  const Sheet sheet(R"(
    <Tabs><Tab text="goods_money_Name" icon="🪙"/><Tab text="goods_diamond_Name"/><Tab text="goods_paint_Name"/></Tabs>
    <Row gap="12"><ValueBar grow="1"/><ValueBar mode="Timer1" color="$sky" grow="1"/><FillBar color="$orange" grow="1"/></Row>
    <Row gap="12"><Switch on="true"/><Switch/><DragBar value="0.6" grow="1"/></Row>
    <Row gap="12"><TextField hint="Common_1015" grow="1"/><TextField value="Sunny Trails" grow="1"/></Row>
    <Row justify="between">
      <Button name="Grey" component="UIGrayCT" style="small" text="Common_1003"/>
      <Repeat each="danger quiet primary" as="look"><Button style="small {look}" text="Common_1003"/></Repeat>
      <IconButton iconSize="48"/>
    </Row>
    <Row gap="12" align="stretch">
      <List width="260" height="220"><Card><Label text="Common_1015"/></Card></List>
      <Well grow="1"><EmptyNote grow="1"/></Well>
    </Row>
    <Carousel itemWidth="200" height="170">
      <Card component="AutoCenterListItem" layout="Stack" size="200 164"><CharacterView m_RoleId="Role_Cus_1" zoom="1" size="130"/></Card>
    </Carousel>
    <SnapList m_ScaleDis="170"><Repeat each="🗼 🏝️ 🏔️ 🏯" as="icon"><Card layout="Stack" size="160 96"><Icon sprite="{icon}" size="60"/></Card></Repeat></SnapList>)");
  // The two bars stand at different fills, 3 of 10 and 95 of 120; the second is the one in Timer1
  // mode.
  sheet.Get<SldTemplete>(0)->SetProgressValue(3, 10);
  sheet.Get<SldTemplete>(1)->SetProgressValue(95, 120);
  // 2 of 50 is only 4 percent, which shows how the bar looks when it is nearly empty.
  sheet.Get<UIProgressBar>()->SetProgress(2, 50);
  // Reaches the button named Grey, the one in this sheet that asks for the UIGrayCT component.
  sheet.Get<UIGrayCT>()->SetSelfAndChildrenGray(true);
  sheet.Get<TableView>()->Show<TableViewCell>(9, {});
  sheet.Get<AutoCenterList>()->SetCount(5);
  sheet.Get<CenterListItem>()->CenterIndex(1, 0);
});

const GalleryEntry kGoods("Widgets_Goods", [](Driver& driver) {
  const Sheet sheet(R"(
    <Row justify="between"><GoodsSlot/><GoodsSlot style="noAmount"/><GoodsTile/><GoodsTile/></Row>
    <GoodsRow slotStyle="smallSlot" gap="8"/>
    <GoodsGrid name="Grid" slotStyle="tinted"/>)");
  std::vector<GoodsItem> goods;
  // The size is read before the new item is added, so the amounts run 1, 8, 15 and on, and no two
  // goods show the same number.
  for (const auto& row : GameDataMgr::InBagItemCfgs()->GetListCopy()) goods.emplace_back(row->ID, 7 * goods.size() + 1);
  ServiceSkillDetailTpl::AttachTo(sheet.Get<GoodsTemplete>(0)->Init(goods.at(1)), EServiceSkillType::SponsorMoneyExtra)
      .RefreshUI();
  sheet.Get<GoodsTemplete>(1)->Init(goods.at(5)).RefreshUI();
  sheet.Get<Goods_Item>(0)->Init(goods.at(6));
  sheet.Get<Goods_Item>(1)->Init(goods.back());
  sheet.Get<GoodsItemsGroup>(0)->SetAwards({goods.begin(), goods.begin() + 6});
  // Takes the last 14 goods, so the config must list at least that many.
  sheet.Get<GoodsItemsGroup>(1)->SetAwards({goods.end() - 14, goods.end()});
  // The path starts from the name given to the grid in the template text, and the tap has to
  // follow SetAwards, which fills the grid.
  driver.Tap("Grid/GoodsTemplete[4]");
});

}  // namespace
