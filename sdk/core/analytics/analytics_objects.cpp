/*
 * Builds one scene object for each analytics component through a shared helper, starting with the
 * hub.
 */
#include "sdk/core/analytics/analytics_objects.hpp"

#include "engine/core/scene.hpp"
#include "sdk/core/analytics/adjust_helper.hpp"
#include "sdk/core/analytics/analytic_common_param.hpp"
#include "sdk/core/analytics/apps_flyer_helper_script.hpp"
#include "sdk/core/analytics/fb_helper.hpp"
#include "sdk/core/du_viviriv.hpp"

namespace rodove::sdk {
namespace {

// T is added without arguments, so it needs a default constructor.
template <class T>
void createKept(engine::Scene& scene, const char* name) {
  engine::GameObject& object = scene.create(name);
  scene.keepAcrossLoads(object);
  object.add<T>();
}

}  // namespace

// A second call would create a second set of objects, while the first AdjustHelper and
// AnalyticCommonParam stay the registered ones.
void createAnalyticsObjects(engine::Scene& scene) {
  createKept<DUViviriv>(scene, "DUViviriv");
  createKept<AppsFlyerHelperScript>(scene, "AppsFlyerHelperScript");
  createKept<AdjustHelper>(scene, "AdjustHelper");
  createKept<AnalyticCommonParam>(scene, "AnalyticCommonParam");
  createKept<FBHelper>(scene, "FBHelper");
}

}  // namespace rodove::sdk
