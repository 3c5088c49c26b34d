/*
 * Declares what stands on the world map: store pins, service pins and the words that float over a
 * service. The map slot makes a pin from a template, places it, files it by id and then calls Init
 * with itself and the configuration the pin stands for. From then on the slot compares the pin's
 * shown state with the zoom in its late tick and calls the play methods on a difference.
 */
#pragma once

#include "core/GameBase.h"
#include "engine/templates/Template.h"

class Animator;
class SceneSelectable;
class Slot_ViewWordMap_Map;
class SpotServiceUserDataArgs;
class SpriteRenderer;
class TAStoreUserDataArgs;
class TGDispatchTip;
class WorldText;
struct SecondAreaItem;
struct SpotServiceCfgsItem;
struct TAStoreCfgsItem;
class RedDot;

// A branch store on the map, over its area: its building by state, its countdown, its name and counts. A tap opens
// the store menu.
class TAStorePoint : public GameBase {
  COMPONENT(TAStorePoint, GameBase, m_Selectable, m_Tran_BuildingContent, m_NoBuildPre, m_InBuildPre, m_WaiteCheckPre,
            m_Tran_NeedTravelAgencyLv, m_KVTxt_NeedName, m_Tran_CanBuild, m_Tran_BuildingDown, m_KVTxt_BuildingName,
            m_KVTxt_BuildingTime, m_Tran_WaiteCheck, m_KVTxt_WaiteCheckName, m_Tran_TAStoreInfo, m_KVTxt_InfoName,
            m_KVTxt_SpotCount, m_KVTxt_ServiceCount, m_Tran_CanExplore, m_Anim_Detail, m_DispatchMissionSlot, m_RedDot,
            tgDispatchTip)

 public:
  // Both ids come from the order of the store table and are empty where there is no neighbour, so
  // test them before a lookup.
  void Init(const Ref<Slot_ViewWordMap_Map>& slot, const Shared<SecondAreaItem>& area, std::string lastStoreId,
            std::string nextStoreId);
  void InitData();
  void RefreshView();
  void RefreshDetailView();
  void RefreshBuildDetailView();
  void RefreshCanExploreView();

  void SwitchFocusOwn(bool showMenu);
  void FocusOwn(bool showMenu);
  bool CanBuild();
  void OnSelectUp();

  // The map passes layer -1 and a normalizedTime of 1, which puts the state at its end, so the pin
  // takes its look at once instead of playing the change.
  void PlayAnim(const std::string& state, int layer, float normalizedTime);
  void PlayShowDetail();
  void PlayHideDetail();
  // Polled by the map in its late tick. It has to report the new state as soon as PlayShowDetail
  // or PlayHideDetail has run, or the map would start the same animation again on the next tick.
  bool GetNowIsShowDetail() const;

  const Shared<TAStoreCfgsItem>& taStoreCfg() const { return m_TAStoreCfg; }
  const Shared<TAStoreUserDataArgs>& taStoreData() const { return m_TAStoreData; }
  // The map files the pin under the ID of this area, not under the store's, so a search by store
  // goes through the area first.
  const Shared<SecondAreaItem>& secondAreaCfg() const { return m_SecondAreaCfg; }
  const std::string& lastTAStoreID() const { return m_LastTAStoreID; }
  const std::string& nextTAStoreID() const { return m_NextTAStoreID; }
  const Ref<Node>& curBuildObj() const { return m_CurBuildObj; }

  void OnCreated() override;
  void OnDestroyed() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPauseToggle() override {}

  Ref<SceneSelectable> m_Selectable;
  // Shows while a tour group waits at the store.
  Ref<TGDispatchTip> tgDispatchTip;

 private:
  void RefreshBuildView();
  void RefreshNeedTravelAgencyLvView();
  void RefreshCanBuildView();
  void RefreshInBuildView();
  void RefreshWaiteCheckView();
  bool IsNextToBuild();
  std::string FullName() const;
  Routine ICountDown();
  void Redraw();

  Ref<Node> m_Tran_BuildingContent;
  // Lit while a route of the store waits to be opened up or signed.
  OptionalRef<RedDot> m_RedDot;
  Template m_NoBuildPre, m_InBuildPre, m_WaiteCheckPre;
  Ref<Node> m_Tran_NeedTravelAgencyLv;
  Ref<WorldText> m_KVTxt_NeedName;
  Ref<Animator> m_Tran_CanBuild;
  Ref<Node> m_Tran_BuildingDown;
  Ref<WorldText> m_KVTxt_BuildingName, m_KVTxt_BuildingTime;
  Ref<Node> m_Tran_WaiteCheck;
  Ref<WorldText> m_KVTxt_WaiteCheckName;
  Ref<Node> m_Tran_TAStoreInfo;
  Ref<WorldText> m_KVTxt_InfoName, m_KVTxt_SpotCount, m_KVTxt_ServiceCount;
  Ref<Node> m_Tran_CanExplore;
  Ref<Animator> m_Anim_Detail;
  Ref<Node> m_DispatchMissionSlot;

  Ref<Slot_ViewWordMap_Map> m_SlotMap;
  Shared<SecondAreaItem> m_SecondAreaCfg;
  std::string m_LastTAStoreID, m_NextTAStoreID;
  Shared<TAStoreCfgsItem> m_TAStoreCfg;
  Shared<TAStoreUserDataArgs> m_TAStoreData;
  bool m_IsMianTAStore = false;
  bool m_IsLastBuildTAStore = false;
  Ref<Node> m_CurBuildObj;
};

// A spot service on the map. It shows once the service is signed, and a tap opens its menu.
class SpotServicePoint : public GameBase {
  COMPONENT(SpotServicePoint, GameBase, m_Anim, m_SpBg, m_SpIcon, m_Selectable)

 public:
  // The map makes a pin for each service ID in the table without asking whether it is signed, so
  // hiding an unsigned service is left to the pin.
  void Init(const Ref<Slot_ViewWordMap_Map>& slot, const Shared<SpotServiceCfgsItem>& row);
  void InitData();
  void RefreshView();
  void OnSelectUp();
  void OpenMenu();

  void PlayAnim(const std::string& state, int layer, float normalizedTime);
  void PlayShow();
  void PlayHide();
  // Follows the same rule as GetNowIsShowDetail: the answer must change with PlayShow and
  // PlayHide, not when the animation ends.
  bool GetNowIsShow() const;

  const Shared<SpotServiceCfgsItem>& spotServiceCfg() const { return m_SpotServiceCfg; }
  const Ref<SpriteRenderer>& spBg() const { return m_SpBg; }
  const Ref<SpriteRenderer>& spIcon() const { return m_SpIcon; }

  void OnCreated() override;
  void OnDestroyed() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPauseToggle() override {}

 private:
  Ref<Animator> m_Anim;
  Ref<SpriteRenderer> m_SpBg, m_SpIcon;
  Ref<SceneSelectable> m_Selectable;
  Ref<Slot_ViewWordMap_Map> m_SlotWordMap;
  Shared<SpotServiceCfgsItem> m_SpotServiceCfg;
  Shared<SpotServiceUserDataArgs> m_SpotServiceData;
};

// The floating words over a service that has just been signed or raised a level.
class FXSignOrUpLvService : public GameBase {
  COMPONENT(FXSignOrUpLvService, GameBase, m_Text)

 public:
  void Init(const std::string& serviceId);
  const std::string& serviceCfgID() const { return m_ServiceCfgID; }
  void OnPauseToggle() override {}

 private:
  Ref<WorldText> m_Text;
  // An own copy, so it stays valid when the string given to Init is gone.
  std::string m_ServiceCfgID;
};
