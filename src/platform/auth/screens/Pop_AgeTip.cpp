#include "platform/auth/screens/Pop_AgeTip.h"

#include "core/ExtendMethods.h"
#include "platform/auth/Authentication_Flow.h"
#include "ui/Widgets.h"

REGISTER(Pop_AgeTip)

void Pop_AgeTip::Open(const Ref<Node>& parent, const std::string& text) {
  const Ref<Pop_AgeTip> tip = Create<Pop_AgeTip>(parent);
  if (!text.empty()) tip->m_Text->SetText(text);
  SetOnClick(tip->Btn_Know, [] { Authentication_Flow::DestroyRoot(true); });
}
