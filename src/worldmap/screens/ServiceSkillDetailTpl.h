#pragma once

class GoodsTemplete;
class KVImage;
class KVText;
enum class EServiceSkillType : int;

// The tip of a service skill: its icon, its name and what it gives at present.
class ServiceSkillDetailTpl : public Component {
  COMPONENT(ServiceSkillDetailTpl, Component, m_KVImage_Icon, m_KVText_Name, m_KVText_Affect)

 public:
  // Marks a slot, after its Init, as the bonus of a skill, and gives it this tip in place of its own.
  static GoodsTemplete& AttachTo(GoodsTemplete& slot, EServiceSkillType skillType);

  void RefreshUI(EServiceSkillType skillType, const Ref<Node>& targetRTrans);

 private:
  Ref<KVImage> m_KVImage_Icon;
  Ref<KVText> m_KVText_Name, m_KVText_Affect;
};
