#pragma once

#include "platform/sdk/ChannelAssets.h"

// An ad network. A_Auto leaves the choice to a fixed order of preference, and is also the key of the mediation
// service; A_Config leaves it to the weights of "adsdkconfig".
ENUM(ADTYPE, A_Auto, A_OPPO, A_VIVO, A_GDT, A_M4399, A_TTAd, A_Admob, A_EngineAd, A_VungleAd, A_SVR, A_FaceBook,
     A_MTGAD, A_QuorAD, A_Config = 100)

// A cube is a square banner in the middle of the screen.
enum class AdFormat { Reward, Interstitial, FullScreenVideo, Banner, Cube, ExpressFeed };

// The work of one ad network. It reports how an ad ended on the EventCenter.
class IAdInterface {
 public:
  virtual ~IAdInterface() = default;
  // Asking may also set off loading.
  virtual bool IsReady(AdFormat format) = 0;
  virtual void Show(AdFormat format) = 0;
  virtual void Hide(AdFormat format) {}
  virtual void OnExitGame() {}
};

class AdBase;
using AdMap = OrderedMap<ADTYPE, Shared<AdBase>>;

// One network as the ad controller knows it. Until it has its worker, it has no ads.
class AdBase {
 public:
  explicit AdBase(ADTYPE type, Shared<IAdInterface> worker = nullptr) : adType(type), m_IAd(std::move(worker)) {}
  virtual ~AdBase() = default;

  template <class T>
  static Shared<T> CreateObj(ADTYPE adType) {
    const auto adapter = MakeShared<T>(adType);
    adapter->Init();
    return adapter;
  }
  // Also adds it to the map. Empty, after a warning, when that has the network already.
  template <class T>
  static Shared<T> CreateObj(ADTYPE adType, AdMap& adapters) {
    if (!CheckIsNew(adType, adapters)) return nullptr;
    const auto adapter = CreateObj<T>(adType);
    adapters[adType] = adapter;
    return adapter;
  }

  // A network's settings for this channel. Empty, after an alert, when there are none. They hold keys: never log them.
  template <class T>
  static Shared<T> GetConfig(const std::string& assetName) {
    return CheckHasConfig(assetName) ? LoadChannelAsset<T>(assetName) : nullptr;
  }
  // Raises an alert when any of the ids is empty.
  static void CheckID(ADTYPE adType, const std::vector<std::string>& ids);

  virtual void Init() {}
  virtual void RetryInitSdk() {}
  // When the ad manager starts.
  virtual void RegisterInit() {}
  virtual void Update() {}

  bool IsReady(AdFormat format) { return m_IAd && m_IAd->IsReady(format); }
  void Show(AdFormat format);
  void Hide(AdFormat format);
  void OnExitGame();

  const ADTYPE adType;
  std::string AppID;
  bool IsInitOk = false;

 protected:
  Shared<IAdInterface> m_IAd;

 private:
  static bool CheckIsNew(ADTYPE adType, const AdMap& adapters);
  static bool CheckHasConfig(const std::string& assetName);
};
