#include "sdk/core/ui/stack_manager_base.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "sdk/core/ui/base_popup.hpp"
#include "sdk/core/ui/base_screen.hpp"
#include "sdk/core/ui/popup_manager.hpp"
#include "sdk/core/ui/screen_manager.hpp"
#include "tests/sdk/core/ui/stack_test.hpp"

namespace {

using GamePlugins::BasePopup;
using GamePlugins::BaseScreen;
using GamePlugins::PopupManager;
using GamePlugins::ScreenManager;

class WantedScreen : public BaseScreen {};
class OtherScreen : public BaseScreen {};
class WantedPopup : public BasePopup {};
class OtherPopup : public BasePopup {};

class StackManagerBaseTest : public testing_support::StackTest {
 protected:
  template <class T>
  void registerItem(const std::string& path) {
    engine::Resources::registerTemplate(path, [this](engine::Scene&, engine::Transform* parent) {
      return &make<T>(parent, "Built").gameObject();
    });
  }

  // Every lookup of one manager: `Wanted` is asked for, `Other` is a template of another kind.
  template <class Wanted, class Other, class Manager, class Item>
  void checkLookups(Manager& manager, std::vector<Item*> Manager::*cache) {
    registerItem<Wanted>("Test/Wanted");
    registerItem<Other>("Test/Other");

    engine::Log::clear();
    manager.templates.clear();
    EXPECT_EQ(manager.template CreateNew<Wanted>(), nullptr);
    EXPECT_EQ(engine::Log::count("mysdk: no template for"), 1u);
    EXPECT_EQ(manager.template FindExist<Wanted>(), nullptr);

    manager.templates = {"Test/Other", "Test/Wanted"};
    Wanted* created = manager.template CreateNew<Wanted>();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->transform().parent(), manager.parent);
    step();
    // The template of the other kind was only built to be checked.
    EXPECT_EQ(manager.template FindExist<Other>(), nullptr);
    EXPECT_EQ(manager.template FindExist<Wanted>(), created);

    created->gameObject().setActive(false);
    EXPECT_EQ(manager.template FindExist<Wanted>(), created);

    EXPECT_EQ(manager.template FindCache<Wanted>(), nullptr);
    (manager.*cache).push_back(created);
    EXPECT_EQ(manager.template FindCache<Wanted>(), created);
    EXPECT_EQ(manager.template FindCache<Other>(), nullptr);
  }
};

TEST_F(StackManagerBaseTest, CreatesAndFindsItemsOfBothManagersByKind) {
  {
    SCOPED_TRACE("screens");
    ScreenManager* screens = ScreenManager::Instance();
    ASSERT_NE(screens, nullptr);
    checkLookups<WantedScreen, OtherScreen>(*screens, &ScreenManager::cacheScreen);
  }
  {
    SCOPED_TRACE("popups");
    PopupManager* popups = PopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    checkLookups<WantedPopup, OtherPopup>(*popups, &PopupManager::cachePopup);
  }
}

}  // namespace
