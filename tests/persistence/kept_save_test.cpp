// Where the data folder's store answers later (a browser's IndexedDB), a turn's save counts only
// once the store has kept it: the next turn shows after that, a refusal is told with its reason,
// the backup stays the last kept copy, a page going away has the pending save written at once, and
// a resume from a file whose last store never finished says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "galaxy/screen_fixture.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/files.h"
#include "presentation/ui_helper.h"

namespace {

class KeptSave : public GalaxyScreenFixture {
protected:
  void SetUp() override {
    GalaxyScreenFixture::SetUp();
    sf::Files::SetKeeper([this](const std::string &path, sf::Files::OnKept onKept) {
      asked.push_back(path);
      waiting.push_back(std::move(onKept));
    });
  }
  void TearDown() override { sf::Files::SetKeeper(nullptr); }

  // The store's answer to everything asked of it so far.
  void Answer(const std::string &failure) {
    auto answering = std::move(waiting);
    waiting.clear();
    for (const auto &onKept : answering) {
      onKept(failure);
    }
  }
  // The arrow, confirming the finish-turn question when it is asked.
  void StartTurnEnd() {
    TapControl("/Canvas/NextTurn");
    if (Shown("/Canvas/Dialog")) {
      TapControl("/Canvas/Dialog/Confirm");
    }
  }
  // The turn end up to its save's asking the store.
  void RunUntilAsked() {
    for (int frame = 0; frame < 400 && asked.empty(); ++frame) {
      backend.Advance(0.05f);
    }
    ASSERT_FALSE(asked.empty());
  }
  // A whole turn end whose stores all get this answer.
  void EndTurnAnswered(const std::string &failure) {
    StartTurnEnd();
    for (int frame = 0; frame < 400 && Galaxy()->IsUIBlocked(); ++frame) {
      backend.Advance(0.05f);
      Answer(failure);
    }
    ASSERT_FALSE(Galaxy()->IsUIBlocked());
  }

  static int TurnCountIn(const std::string &path) {
    const ReadResult<int> read = ReadTurnCount(ReadTextFile(path), path);
    return read.Ok() ? *read.value : -1;
  }

  const std::string progress = UIHelper::GetSaveFilePath("Commands");
  const std::string backup = GalaxySaveAndLoad::BackupPath("Commands");
  std::vector<std::string> asked;
  std::vector<sf::Files::OnKept> waiting;
};

TEST_F(KeptSave, TheNextTurnShowsOnlyOnceTheStoreHasKeptItsSave) {
  const int turn = Galaxy()->TurnCount();
  StartTurnEnd();
  RunUntilAsked();
  backend.Advance(1.0f);
  EXPECT_EQ(asked, std::vector<std::string>{progress});
  EXPECT_EQ(Galaxy()->TurnCount(), turn);
  EXPECT_TRUE(Galaxy()->IsUIBlocked());

  Answer("");
  backend.RunFrames(2);
  EXPECT_EQ(Galaxy()->TurnCount(), turn + 1);
  EXPECT_FALSE(Galaxy()->IsUIBlocked());
  EXPECT_EQ(Message().find("Progress could not be saved"), std::string::npos) << Message();
}

TEST_F(KeptSave, AStoreThatNeverAnswersHoldsTheTurnEndOnlySoLongAndItsLateRefusalStillShows) {
  const int turn = Galaxy()->TurnCount();
  StartTurnEnd();
  RunUntilAsked();
  backend.Advance(GalaxyManager::SaveWaitLimit + 0.5f);
  EXPECT_EQ(Galaxy()->TurnCount(), turn + 1);
  EXPECT_FALSE(Galaxy()->IsUIBlocked());

  Answer("browser storage full");
  EXPECT_EQ(Message(), "Progress could not be saved: browser storage full");
}

TEST_F(KeptSave, ARefusedStoreIsToldWithItsReasonAndTheBackupStaysTheLastKeptCopy) {
  EndTurnAnswered("");
  EndTurnAnswered("");
  const std::string kept = ReadTextFile(progress);
  const int keptTurn = TurnCountIn(progress);

  for (int refused = 0; refused < 2; ++refused) {
    SCOPED_TRACE(refused);
    EndTurnAnswered("browser storage full");
    EXPECT_EQ(Message(), "Progress could not be saved: browser storage full");
    EXPECT_EQ(ReadTextFile(backup), kept);
    EXPECT_EQ(GalaxySaveAndLoad::OnScreen()->SaveError(), "browser storage full");
  }

  // Kept again: the refused turns are no copies to back up, so the backup is still the last kept.
  EndTurnAnswered("");
  EXPECT_EQ(Message().find("Progress could not be saved"), std::string::npos) << Message();
  EXPECT_EQ(ReadTextFile(backup), kept);
  EXPECT_EQ(TurnCountIn(progress), keptTurn + 3);
  EndTurnAnswered("");
  EXPECT_EQ(TurnCountIn(backup), keptTurn + 3);
}

TEST_F(KeptSave, APageGoingAwayHasThePendingSaveWrittenAtOnce) {
  std::vector<std::string> told;
  GalaxySaveAndLoad::OnScreen()->SaveOverFrames([&told](const SaveOutcome &saved) { told.push_back(saved.failure); });
  ASSERT_TRUE(asked.empty());

  sf::Files::onFlushNeeded().Raise();
  EXPECT_EQ(asked, std::vector<std::string>{progress});
  EXPECT_EQ(TurnCountIn(progress), Galaxy()->TurnCount());
  Answer("");
  EXPECT_EQ(told, std::vector<std::string>{""});
}

TEST_F(KeptSave, AResumeFromAFileWhoseLastStoreDidNotFinishSaysSoOnce) {
  EndTurnAnswered("");
  const std::string notSaved = "Last turn was not saved; resumed from the turn before";
  sf::Files::MarkUnfinished(progress);
  for (const bool told : {true, false}) {
    ASSERT_TRUE(GalaxyLoadInfo::SetFromProgressOrAsset("Commands"));
    sf::Screens::Load("Galaxy");
    backend.RunFrames(3);
    EXPECT_EQ(Message() == notSaved, told) << Message();
  }
}

} // namespace
