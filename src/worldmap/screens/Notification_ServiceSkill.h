#pragma once

#include "ui/screens/NotificationMgr.h"

class Animator;
struct ServiceSkillTypeCfgsItem;
enum class EServiceSkillType : int;

// Announces that a service skill has fired; opened with the skill type's id. Its animation closes it.
class Notification_ServiceSkill : public NotificationBase {
  COMPONENT(Notification_ServiceSkill, NotificationBase, m_KVImg_Bg, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Des, m_Anim)

 public:
  static void Announce(EServiceSkillType skill);

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  Ref<KVImage> m_KVImg_Bg, m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des;
  Ref<Animator> m_Anim;
  Shared<const ServiceSkillTypeCfgsItem> m_SkillTypeCfg;
};
