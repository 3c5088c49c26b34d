/*
 * Shows one partner through hooks that other code installs: faceOf supplies the pictures and the
 * level, openDetail takes the tap.
 */
#include "ui/widgets/Sol_TAStoreServiceCell.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "ui/Widgets.h"

REGISTER(Sol_TAStoreServiceCell)

void Sol_TAStoreServiceCell::Init(const std::string& serviceId) {
  Face face;
  const bool known = faceOf && faceOf(serviceId, face);
  // Cleared for an unknown partner, so that a reused cell, whose click is bound either way, no
  // longer opens the one it showed before.
  m_ServiceId = known ? serviceId : "";
  SetOnClick(m_UIBtn_Cell, Bind(this, &Sol_TAStoreServiceCell::OpenDetail));
  if (!known) return;
  m_KVImg_Icon->SetSprite(AssetBundleMgr::Instance()->LoadSprite("ui", face.iconRes));
  m_KVImg_Bg->SetSprite(AssetBundleMgr::Instance()->LoadSprite("ui", face.bgRes));
  m_Tran_Star->SetActive(face.level >= 1);
  m_KVImg_Lock->SetActive(face.level < 1);
  m_KVTxt_Star->SetText(std::to_string(face.level));
}

void Sol_TAStoreServiceCell::OpenDetail() {
  if (!m_ServiceId.empty() && openDetail) openDetail(m_ServiceId);
}
