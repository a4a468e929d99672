// The editor screen laid out at every window shape and interface size, with the galaxy
// settings, each inspector and the question open in turn: nothing partly off the screen, nothing
// overlapping but the question above its shade, every touch target at least 7 mm and every text
// at least 2.5 mm on the 6-inch reference phone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/editor_controller.h"
#include "editor/editor_save_and_load.h"
#include "editor/editor_screen.h"
#include "editor/editor_session.h"
#include "persistence/temp_data_dir.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "platform/ui.h"
#include "presentation/volume_controller.h"
#include "support/layout_audit.h"
#include "support/layout_shapes.h"

namespace {

struct EditorLayoutCase {
  LayoutShape shape;
  float size;
};

// A test name may hold only letters, digits and underscores, so the size is written as a whole
// percentage. Adding 0.5 before the cast rounds instead of cutting off: 1.25 gives 125.5, then
// "_Size125", and a product just under a whole number still reaches it.
std::string CaseName(const testing::TestParamInfo<EditorLayoutCase> &info) {
  const int percent = static_cast<int>(info.param.size * 100.0f + 0.5f);
  return std::string(info.param.shape.name) + "_Size" + std::to_string(percent);
}

// Names must be unique within the suite, so two sizes that round to the same percentage would
// clash under one shape.
std::vector<EditorLayoutCase> AllCases() {
  std::vector<EditorLayoutCase> cases;
  for (const LayoutShape &shape : LayoutShapes) {
    for (const float size : LayoutSizes) {
      cases.push_back({shape, size});
    }
  }
  return cases;
}

class EditorLayout : public testing::TestWithParam<EditorLayoutCase> {
protected:
  void SetUp() override {
    sf::Log::SetEcho(false);
    backend = std::make_unique<sf::HeadlessBackend>(GetParam().shape.width, GetParam().shape.height);
    sf::Preferences::Reload();
    // Set before the screen is loaded, so no frame of it runs at another interface size.
    sf::Preferences::SetFloat(VolumeController::UIScalePrefName, GetParam().size);
    sf::Screens::Register(EditorSession::ScreenName, BuildEditorScreen);
    EditorSession::OpenName = "Cradle";
    sf::Screens::Load(EditorSession::ScreenName);
    backend->RunFrames(3);
  }
  // The name is static and outlives the fixture, so it is cleared for the next test.
  void TearDown() override { EditorSession::OpenName.clear(); }

  // A failed ASSERT in here ends this helper only; the calling test runs on.
  void Tap(const std::string &path) {
    const sf::SceneObject *control = sf::Scene::Find(path);
    ASSERT_NE(control, nullptr) << path;
    ASSERT_TRUE(control->ActiveInHierarchy()) << path;
    backend->Tap(control->Get<sf::RectTransform>()->WorldRect().Center());
    backend->RunFrames(2);
  }
  void Select(sf::SceneObject *object) {
    ASSERT_NE(object, nullptr);
    EditorController::Find()->Select(object);
    backend->RunFrames(2);
  }
  // Runs a second of frames first, so the screen is measured after it has reacted to the last
  // step. A failed audit does not stop the test, and the state's name tells which panel it was.
  void Check(const std::string &state) {
    backend->Advance(1.0f);
    const LayoutAudit::Result result = LayoutAudit::Run(GetParam().size >= 1.0f);
    EXPECT_TRUE(result.Clean()) << state << ":\n" << result.Describe();
  }

  // Declared before the backend, so it is destroyed after it and the folder outlasts the backend.
  TempDataDir dataDir;
  std::unique_ptr<sf::HeadlessBackend> backend;
};

TEST_P(EditorLayout, EveryPanelFitsTheScreen) {
  EditorController &controller = *EditorController::Find();
  Check("galaxy settings");
  Select(controller.editor->planetsObject->Child(0));
  Check("planet inspector");
  Select(controller.editor->asteroidsObject->Child(0));
  Check("asteroid belt inspector");
  Tap("/EditorCanvas/Palette0");
  Tap("/EditorCanvas/Palette0");
  Tap("/EditorCanvas/ToolBar/Exit");
  // Without this, the last audit could pass on a screen where the question never opened.
  ASSERT_TRUE(sf::Scene::Find("/EditorCanvas/Question")->ActiveInHierarchy());
  Check("question before leaving");
}

INSTANTIATE_TEST_SUITE_P(Shapes, EditorLayout, testing::ValuesIn(AllCases()), CaseName);

} // namespace
