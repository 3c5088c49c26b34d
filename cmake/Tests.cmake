find_package(GTest REQUIRED)
include(GoogleTest)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_program(sunny-tests ${test_sources})
target_include_directories(sunny-tests PRIVATE tests)
target_link_libraries(sunny-tests PRIVATE drive GTest::gmock PkgConfig::HTTPLIB)
use_unity(sunny-tests)
target_precompile_headers(sunny-tests PRIVATE <engine/Engine.h> <gmock/gmock.h>)
add_dependencies(sunny-tests sunny-drive)
gtest_discover_tests(sunny-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)

# Scripts in sub-folders are only included by others.
file(GLOB plays CONFIGURE_DEPENDS tests/play/*.play)
foreach(play ${plays})
  get_filename_component(name ${play} NAME_WE)
  # The whole game from the first launch is long; it plays in the plain build only.
  if(name STREQUAL "whole-game" AND CMAKE_BUILD_TYPE STREQUAL "Asan")
    continue()
  endif()
  # Scripts named dev-* play a development build.
  set(flags "")
  if(name MATCHES "^dev-")
    set(flags --dev)
  endif()
  add_test(NAME play.${name} COMMAND sunny-drive run ${flags} ${play})
  set_tests_properties(play.${name} PROPERTIES TIMEOUT 1800)
endforeach()

foreach(language English Chinese)
  add_test(NAME gallery.${language}
           COMMAND sunny-drive gallery ${CMAKE_BINARY_DIR}/gallery/${language} --lang ${language})
endforeach()

add_test(NAME bench COMMAND sunny-drive bench --length quick)
# The bench presents into a real window, whose desktop libraries keep some memory until the process ends.
set_tests_properties(bench PROPERTIES ENVIRONMENT
                     "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/window/leaks.supp:print_suppressions=0")
# Alone, on a data folder of its own, the start first needs a saved agency to come back to.
add_test(NAME bench.start COMMAND sunny-drive bench start --length quick)
add_test(NAME window COMMAND ${CMAKE_SOURCE_DIR}/tests/window/real-window.sh ${CMAKE_BINARY_DIR})

foreach(seed 1 2)
  add_test(NAME monkey.${seed} COMMAND sunny-drive monkey --seed ${seed} --minutes 4)
endforeach()
# Eight rounds reach a kill in each activity of the crash test.
add_test(NAME crash-test COMMAND sunny-drive crash-test --rounds 8)

add_test(NAME content COMMAND sunny-drive check-content)

# A lower layer cannot include a higher one: each probe includes one header of a higher layer with the layer's own
# include folders, and must be refused for want of the file.
function(add_layer_probe layer header)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/${header})
    message(FATAL_ERROR "The layer probe's header src/${header} is gone: pick another")
  endif()
  string(MAKE_C_IDENTIFIER "${header}" id)
  set(probe ${CMAKE_BINARY_DIR}/layer-probes/${layer}-${id}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  add_test(NAME layers.${layer}-cannot-include-${header}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only
                   "-I$<JOIN:$<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>,;-I>" ${probe}
           COMMAND_EXPAND_LISTS)
  set_tests_properties(layers.${layer}-cannot-include-${header} PROPERTIES
                       PASS_REGULAR_EXPRESSION "'${header}' file not found")
endfunction()
foreach(header data/BaseCfgs.h ui/UIMgr.h app/GameMgr.h platform/analytics/AnalyticsGA.h hall/model/AffectUserData.h)
  add_layer_probe(core ${header})
endforeach()
foreach(header ui/UIMgr.h app/GameMgr.h hall/model/AffectUserData.h progression/model/ActionCondDataHelper.h
               tutorials/GuideManager.h worldmap/model/RouteUserData.h)
  add_layer_probe(data ${header})
endforeach()
foreach(header app/GameMgr.h app/RedDotListener.h hall/model/AffectUserData.h tourguides/model/TGUserData.h
               worldmap/model/WorldMapEvents.h tourguides/model/TGCfgs.h worldmap/model/SpotServiceCfgs.h
               tourguides/screens/Pop_TGroupTGDispatch.h worldmap/screens/Pop_TAStoreServiceInfo.h)
  add_layer_probe(ui ${header})
endforeach()

# A feature's model sees the models before it in `feature_models` and no model after it, nor any screen, scene or
# observer, its own feature's included.
set(model_probes
    "platform-model:tutorials/model/Tutorials.h,platform/sdk/KSDK.h,platform/analytics/AnalyticsGA.h"
    "tutorials-model:progression/model/ActionCondDataHelper.h,tutorials/GuideManager.h"
    "progression-model:hall/model/AffectUserData.h,progression/observers/MailObserver.h"
    "hall-model:worldmap/model/RouteUserData.h,minigames/bustour/model/BusTourGroupUserData.h,hall/observers/AssistantObserver.h,hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
    "worldmap-model:tourguides/model/TGCfgs.h,worldmap/observers/TAStoreObServer.h,progression/observers/StoryChatObserver.h"
    "tourguides-model:minigames/bustour/model/BusTourGroupUserData.h,tourguides/screens/Pop_TGHire.h"
    "minigames-bustour-model:tourney/model/TourneyUserData.h,minigames/qte/model/QTEMissionCfgs.h,worldmap/screens/Notification_ServiceSkill.h"
    "minigames-explore-model:minigames/openup/model/OpenUpGameData.h,minigames/explore/scene/ExploreGrid.h"
    "minigames-openup-model:tourney/model/TourneyUserData.h,minigames/openup/screens/Window_OpenUpGame.h"
    "minigames-qte-model:tourney/model/TourneyUserData.h,minigames/qte/QTESmallGameStartHelper.h"
    "tourney-model:store/model/PayHelper.h,tourney/screens/Pop_TourneyPrepare.h"
    "store-model:store/screens/Pop_AwardGetTip.h,app/GameMgr.h")
# A fenced feature's rest sees every model and the characters' figures but no other feature's screens, scenes, HUD
# buttons or observers, nor the app above it. The figures see no feature's rest, not even the hall's crowd.
set(rest_probes
    "characters:hall/scene/hall/View_Hall.h,hall/crowd/customers/CustomerBehaviour_Base.h,store/screens/Pop_AwardGetTip.h,tutorials/GuideManager.h,app/GameMgr.h"
    "update-rest:tutorials/GuideManager.h,store/screens/Pop_AwardGetTip.h,app/GameMgr.h"
    "store-rest:tutorials/GuideManager.h,hud/FBtn_Money.h,platform/ads/AdManager.h,phone/Pop_Phone.h,app/GameMgr.h"
    "tourney-rest:worldmap/scene/WorldMapScene.h,worldmap/hud/WorldMapButtons.h,tourguides/screens/Pop_ADSpeedTGTime.h,hall/scene/street/Slot_ViewMain_NeedSign.h,app/GameMgr.h"
    "hall-rest:progression/screens/Pop_SpMissionGet.h,progression/observers/SpecialMissionObserver.h,minigames/quiz/Pop_RecommendSpot.h,minigames/bustour/scene/View_BusTourGroup.h,hud/Window_Hall.h,phone/Pop_RateUs.h,worldmap/hud/FBtn_Explore.h,tourguides/observers/TGGroupDispatch.h,store/screens/Pop_Lottery.h,tutorials/GuideManager.h,app/GameMgr.h"
    "platform-rest:phone/Pop_Phone.h,phone/Pop_OpenNotification.h,hud/FBtn_Money.h,store/screens/Pop_Store.h,tutorials/GuideManager.h,devtools/DevelopeManager.h,app/GameMgr.h"
    "phone-rest:hall/screens/Pop_CusMap.h,progression/observers/OnlineObserver.h,platform/sdk/KSDK.h,hud/FBtn_Money.h,store/screens/Pop_Store.h,tutorials/GuideManager.h,devtools/DevelopeManager.h,app/GameMgr.h"
    "hud-rest:hall/scene/hall/Slot_ViewHall_Till.h,hall/observers/HallSpeedPowerObserver.h,store/screens/Pop_Store.h,store/screens/Pop_CommonSingleAD.h,phone/FBtn_Phone.h,tutorials/GuideManager.h,devtools/DevelopeManager.h,app/GameMgr.h"
    "minigames-qte-rest:minigames/bustour/screens/BusTourOpenArgs.h,minigames/bustour/scene/View_BusTourGroup.h,hall/crowd/customers/CustomerBehaviour_QTEMission.h,store/screens/Pop_AwardGetTip.h,tutorials/GuideManager.h,app/GameMgr.h"
    "minigames-quiz-rest:hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h,worldmap/hud/FBtn_Explore.h,minigames/bustour/screens/BusTourOpenArgs.h,store/screens/Pop_AwardGetTip.h,app/GameMgr.h"
    "minigames-explore-rest:progression/screens/Pop_Story.h,progression/observers/StoryChatObserver.h,progression/hud/FBtn_TravelLv.h,tourguides/screens/Pop_ADSpeedTGTime.h,worldmap/hud/Window_WordMap.h,worldmap/scene/MapPins.h,worldmap/scene/WorldMapScene.h,worldmap/screens/Pop_NewSpotGoOpenUp.h,minigames/openup/screens/Window_OpenUpGame.h,minigames/bustour/scene/View_BusTourGroup.h,hall/scene/street/Slot_ViewMain_NeedSign.h,store/screens/Pop_AwardGetTip.h,tutorials/GuideManager.h,app/GameMgr.h"
    "worldmap-rest:tourguides/screens/Pop_TGMap.h,tourguides/screens/Pop_TGroupTGDispatch.h,minigames/explore/screens/Pop_ExploreTGSelect.h,minigames/openup/screens/Window_OpenUpGame.h,minigames/bustour/screens/Pop_BusTGroupTGSet.h,progression/hud/FBtn_TravelLv.h,hall/scene/street/Slot_ViewMain_NeedSign.h,store/screens/Pop_CommonSingleAD.h,app/GameMgr.h"
    "tourguides-rest:worldmap/hud/WorldMapButtons.h,worldmap/screens/ServiceSkillDetailTpl.h,progression/observers/OnlineObserver.h,progression/hud/FBtn_TravelLv.h,minigames/explore/screens/Pop_ExploreGameFindService.h,store/screens/Pop_AwardGetTip.h,hud/FBtn_Money.h,app/GameMgr.h"
    "progression-rest:minigames/explore/screens/Pop_ExploreGameFindSpot.h,minigames/bustour/screens/BusTourOpenArgs.h,worldmap/hud/Window_WordMap.h,tourguides/screens/Pop_TGMap.h,hall/scene/hall/View_Hall.h,hud/FBtn_Money.h,store/screens/Pop_AwardGetTip.h,tutorials/GuideManager.h,app/GameMgr.h"
    "minigames-openup-rest:worldmap/hud/Window_WordMap.h,worldmap/scene/MapPins.h,worldmap/scene/WorldMapScene.h,minigames/explore/screens/Pop_ExploreGameFindSpot.h,minigames/bustour/screens/BusTourOpenArgs.h,progression/screens/Pop_Story.h,hud/FBtn_Money.h,store/screens/Pop_AwardGetTip.h,app/GameMgr.h"
    "minigames-bustour-rest:tourguides/screens/Pop_TGroupTGDispatch.h,tourguides/screens/Pop_ADSpeedTGTime.h,tourguides/screens/Pop_TGMap.h,worldmap/screens/Pop_TAStoreServiceInfo.h,progression/screens/Pop_Story_TGroup.h,minigames/qte/QTESmallGameStartHelper.h,hall/scene/street/View_Main.h,worldmap/hud/WorldMapButtons.h,progression/observers/StoryChatObserver.h,hud/FBtn_Money.h,tutorials/GuideManager.h,tutorials/groups/FeatureGuide.h,app/GameMgr.h")
# Each entry is a target, then the headers that it must be refused.
foreach(entry ${model_probes} ${rest_probes})
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 target)
  list(GET parts 1 headers)
  string(REPLACE "," ";" headers ${headers})
  foreach(header ${headers})
    add_layer_probe(${target} ${header})
  endforeach()
endforeach()
# The features sit under the top floor: the app that composes them, the developer's tools and the tutorials' steps. Each
# rest above refuses the app; the hall's, the largest, is tried on more of the top floor.
foreach(header app/GameMgr.h app/RedDotListener.h app/start/Window_Start.h devtools/DevelopeManager.h
               devtools/screens/Pop_DevAddGoods.h tutorials/GuideManager.h tutorials/mask/GuideMask.h
               tutorials/groups/FeatureGuide.h)
  if(NOT TEST layers.hall-rest-cannot-include-${header})
    add_layer_probe(hall-rest ${header})
  endif()
endforeach()

# Only Purse changes what the bag holds: each probe changes it directly from game code, and must be refused for want
# of access. The last one only reads, and compiles.
function(add_bag_probe name refused code)
  set(probe ${CMAKE_BINARY_DIR}/bag-probes/${name}.cpp)
  file(WRITE ${probe} "#include \"data/GameDataMgr.h\"\n#include \"data/goods/Bag.h\"\n"
                      "#include \"data/goods/InBagItemUserData.h\"\n\nvoid Probe() { ${code}; }\n")
  add_test(NAME bag.probe-${name}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -DGLM_FORCE_CTOR_INIT
                   "-I$<JOIN:$<TARGET_PROPERTY:hall-rest,INCLUDE_DIRECTORIES>,;-I>" ${probe}
           COMMAND_EXPAND_LISTS)
  if(refused)
    set_tests_properties(bag.probe-${name} PROPERTIES PASS_REGULAR_EXPRESSION "is a private member of")
  endif()
endfunction()
add_bag_probe(handle-add TRUE "Bag::Money()->Add(1)")
add_bag_probe(handle-set-default TRUE "Bag::GetGoods(GoodsID::ID_Leaflet)->SetDefault()")
add_bag_probe(record-release TRUE "GameDataMgr::_InBagItemUserData()->ReleaseItem(GoodsID::ID_Money, 1)")
add_bag_probe(record-set-amount TRUE "GameDataMgr::_InBagItemUserData()->ForceSetItemAmount(GoodsID::ID_Money, 1)")
add_bag_probe(entry-set-value TRUE "GameDataMgr::_InBagItemUserData()->GetDataById(GoodsID::ID_Money)->SetValue(1)")
add_bag_probe(entries TRUE "GameDataMgr::_InBagItemUserData()->Items.clear()")
add_bag_probe(reads FALSE
              "(void)(Bag::Money()->Count() + GameDataMgr::_InBagItemUserData()->GetAmountById(GoodsID::ID_Money))")
