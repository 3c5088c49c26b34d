// Consent, the real-name step and the cloud save.

#include "core/BuildSetting.h"
#include "core/ExtendMethods.h"
#include "core/storage/UserData.h"
#include "drive/gallery/Gallery.h"
#include "platform/auth/AuthData.h"
#include "platform/auth/Authentication_Flow.h"
#include "platform/auth/IdCard.h"
#include "platform/auth/screens/Pop_NonageTip.h"
#include "platform/auth/screens/Pop_PermissionsRequest.h"
#include "platform/cloud/screens/CloudSavePopups.h"

namespace {

// Each entry pairs a picture's name with a lambda that brings one screen up, so the work waits
// until the lambda is called rather than running while these constants are constructed. The two
// consent entries go through this function, which stores the agreement as "0" before asking for
// the dialog, so a value saved earlier does not carry over into the request. The real-name entries
// share one call and differ in what they do around it: a tap afterwards, or an identity stored
// beforehand.
void AskForConsent(const std::vector<std::string>& permissions) {
  AuthData::SaveAgreement("0");
  Pop_PermissionsRequest::IfNeedOpen(permissions, Authentication_Flow::RootTransform(), {});
}

const GalleryEntry kConsent("Pop_PermissionsRequest", [](Driver&) { AskForConsent({}); });

const GalleryEntry kPermissions("Pop_PermissionsRequest_Permissions", [](Driver&) {
  // The assignment runs right to left, so both settings end up with the same address. It comes
  // before the request so that they are set when the dialog opens.
  BuildSetting::Setting().termsUrl = BuildSetting::Setting().privacyUrl = "https://example.org";
  AskForConsent({"android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.POST_NOTIFICATIONS"});
});

const GalleryEntry kRealName("Pop_Authentication",
                             [](Driver&) { Authentication_Flow::ShowAuthenticationPop({}, true); });

const GalleryEntry kRefused("Pop_Authentication_Refused", [](Driver& driver) {
  Authentication_Flow::ShowAuthenticationPop({}, true);
  // This entry fills in neither name nor number before it presses the button.
  driver.Tap("Btn_IDcheck");
});

const GalleryEntry kKnown("Pop_AlreadyRegister", [](Driver&) {
  // Name and number are stored first, so the same call as in the entries above opens with an
  // identity already present.
  UserData::GetData()->SetIDName("测试员");
  UserData::GetData()->SetIDNumber(IdCard::kSampleAdult);
  Authentication_Flow::ShowAuthenticationPop({}, true);
  // Removing a file that does not exist only returns false, but other file errors throw here.
  std::filesystem::remove(UserData::FilePath());  // The other pictures share the data folder.
});

const GalleryEntry kMinor("Pop_NonageTip",
                          [](Driver&) { Pop_NonageTip::Open(Authentication_Flow::RootTransform(), {}); });
// The text is looked up inside the lambda, at the time of the call, not during static
// initialisation.
const GalleryEntry kAge("Pop_AgeTip",
                        [](Driver&) { Authentication_Flow::OpenAgeTip(_ToLanguage("Window_Start_1005")); });

const GalleryEntry kLogin("Pop_Login", [](Driver&) { Pop_Login::Open(); });
const GalleryEntry kBackup("Pop_CloudUpData", [](Driver&) { Pop_CloudUpData::Open(); });
const GalleryEntry kChoice("Pop_CloudNewData", [](Driver&) { Pop_CloudNewData::Open(); });
const GalleryEntry kFailure("Pop_GetCloudDataFail", [](Driver&) { Pop_GetCloudDataFail::Open(); });

}  // namespace
