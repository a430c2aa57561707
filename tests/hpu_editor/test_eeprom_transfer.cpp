// The editor's transfers tick by tick, over the main window's request buffer
// and mailbox, with the link's own request builders and receiver.
#include <gtest/gtest.h>

#include <vector>

#include "hpu_editor/eeprom_transfer.h"
#include "link/link_fixture.h"
#include "support/eeprom_answers.h"

using frames::toHex;

class Transfer : public LinkTest {
 protected:
  void SetUp() override { synchronise(); }

  // The receiver takes an answer or an acknowledgement from the bus.
  void answer(const std::map<int, int>& values = eeprom_answers::defaults()) {
    feedAndPass(frames::eepromAnswer(eeprom_answers::block(values)));
    ASSERT_TRUE(state.eeprom.reponseHPU);
  }
  void ack() {
    feedAndPass(frames::writeAck());
    ASSERT_TRUE(state.eeprom.reponseecritureHPU);
  }
  // The transmit slot took the pending request.
  void slot() { state.emission.emissionRequest = false; }
  EepromTransfer::Tick tick() { return transfer.Timer1_Action(100); }

  // The request waiting in the buffer, or "" when none waits.
  QString pending() const {
    if (!state.emission.emissionRequest) return QString();
    QByteArray bytes;
    for (int64_t i = 0; i < state.emission.TrameBufferEmissionSize; ++i)
      bytes.append(static_cast<char>(state.emission.TrameBufferEmission[i]));
    return toHex(bytes);
  }

  // A read that the unit answers before the first tick, run to its idle step.
  void completeRead() {
    transfer.startRead();
    slot();
    answer();
    ASSERT_TRUE(tick().answerArrived);
    tick();
    ASSERT_EQ(timer1.runMode(), TimerRunMode::Stopped);
  }

  static constexpr const char* kRead = "12 11 4C 02 00 71";

  Timer timer1{1000};
  int reads = 0;
  std::vector<std::pair<int64_t, int64_t>> writes;
  EepromTransfer transfer{EepromLink{state.emission, state.eeprom,
                                     EepromRequests{[this] {
                                                      ++reads;
                                                      engine.requests().lectureEEPROM_HPU();
                                                    },
                                                    [this](int64_t address, int64_t value) {
                                                      writes.emplace_back(address, value);
                                                      engine.requests().ecritureEEPROM_HPU(address, value);
                                                    }}},
                          timer1};
};

TEST_F(Transfer, UnansweredReadIsQueuedAgainOnEveryTick) {
  transfer.startRead();
  EXPECT_EQ(transfer.Statut_EEPROM(), EepromState::ReadPending);
  EXPECT_EQ(transfer.progressValue(), 9);
  EXPECT_EQ(pending(), kRead);
  EXPECT_EQ(timer1.runMode(), TimerRunMode::Repeating);
  EXPECT_EQ(timer1.period(), 1000);

  const int64_t bars[] = {19, 29, 39, 49, 59, 69, 79, 89, 99, 100, 100, 100};
  int expectedReads = 1;
  for (int64_t bar : bars) {
    SCOPED_TRACE(bar);
    slot();
    const EepromTransfer::Tick t = tick();
    EXPECT_EQ(t.barValue, bar);
    EXPECT_FALSE(t.answerArrived);
    EXPECT_EQ(reads, ++expectedReads);
    EXPECT_EQ(pending(), kRead);
    EXPECT_EQ(timer1.period(), 500);
    EXPECT_EQ(timer1.runMode(), TimerRunMode::Repeating);
  }
}

TEST_F(Transfer, ReadAnsweredBeforeTheFirstTick) {
  transfer.startRead();
  slot();
  answer();

  EepromTransfer::Tick t = tick();
  EXPECT_EQ(t.barValue, 100);
  EXPECT_TRUE(t.answerArrived);
  EXPECT_EQ(transfer.Statut_EEPROM(), EepromState::Idle);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(pending(), "");
  EXPECT_EQ(timer1.runMode(), TimerRunMode::Repeating);

  // The idle step lowers both flags and stops the timer.
  t = tick();
  EXPECT_EQ(t.barValue, 0);
  EXPECT_FALSE(t.answerArrived);
  EXPECT_FALSE(state.eeprom.reponseHPU);
  EXPECT_FALSE(state.eeprom.reponseecritureHPU);
  EXPECT_EQ(timer1.runMode(), TimerRunMode::Stopped);
  EXPECT_EQ(reads, 1);
}

TEST_F(Transfer, WriteAcknowledgedBeforeItsFirstTick) {
  completeRead();
  const int readsBefore = reads;

  transfer.startWrite(29, 800);
  EXPECT_EQ(transfer.Statut_EEPROM(), EepromState::WritePending);
  EXPECT_EQ(transfer.progressValue(), 10);
  EXPECT_EQ(pending(), "12 11 45 05 1D 03 20 00 AD");
  EXPECT_EQ(timer1.runMode(), TimerRunMode::Repeating);
  EXPECT_EQ(timer1.period(), 500);  // left by the earlier ticks
  slot();
  ack();

  EepromTransfer::Tick t = tick();
  EXPECT_EQ(t.barValue, 50);
  EXPECT_FALSE(t.answerArrived);
  EXPECT_EQ(pending(), kRead);  // the read-back
  EXPECT_EQ(writes.size(), 1u);
  EXPECT_EQ(reads, readsBefore + 1);
  EXPECT_EQ(transfer.Statut_EEPROM(), EepromState::ReadPending);

  slot();
  answer();
  t = tick();
  EXPECT_EQ(t.barValue, 100);
  EXPECT_TRUE(t.answerArrived);
  t = tick();
  EXPECT_EQ(t.barValue, 0);
  EXPECT_EQ(timer1.runMode(), TimerRunMode::Stopped);
}

TEST_F(Transfer, UnacknowledgedWriteIsQueuedAgainOnEveryTick) {
  completeRead();
  transfer.startWrite(45, 15000);
  EXPECT_EQ(pending(), "12 11 45 05 2D 3A 98 01 6C");
  for (int64_t bar : {20, 30, 40}) {
    slot();
    EXPECT_EQ(tick().barValue, bar);
    EXPECT_EQ(pending(), "12 11 45 05 2D 3A 98 01 6C");
  }
  EXPECT_EQ(writes.size(), 4u);
  EXPECT_EQ(writes.back(), std::make_pair(int64_t{45}, int64_t{15000}));
}

// A write committed before the idle step of the one before it: the earlier
// acknowledgement is still raised, and the new value must still be written.
TEST_F(Transfer, EarlierAcknowledgementDoesNotSkipTheWrite) {
  completeRead();
  transfer.startWrite(29, 1);
  slot();
  ack();
  tick();
  slot();
  answer();
  ASSERT_TRUE(tick().answerArrived);  // list shown; idle step not yet run
  ASSERT_TRUE(state.eeprom.reponseecritureHPU);

  transfer.startWrite(30, 700);
  EXPECT_EQ(pending(), "12 11 45 05 1E 02 BC 01 49");
  slot();
  tick();
  EXPECT_EQ(transfer.progressValue(), 120);  // counted on from the read's 100
  EXPECT_EQ(transfer.Statut_EEPROM(), EepromState::WritePending);
  EXPECT_EQ(pending(), "12 11 45 05 1E 02 BC 01 49");
  EXPECT_EQ(writes.back(), std::make_pair(int64_t{30}, int64_t{700}));
}

// An answer that came after the last editor closed is not the answer to a new read.
TEST_F(Transfer, LateAnswerDoesNotEndTheNextRead) {
  answer();
  transfer.startRead();
  EXPECT_EQ(pending(), kRead);
  slot();
  EepromTransfer::Tick t = tick();
  EXPECT_EQ(t.barValue, 19);
  EXPECT_FALSE(t.answerArrived);
  EXPECT_EQ(transfer.Statut_EEPROM(), EepromState::ReadPending);

  slot();
  answer();
  t = tick();
  EXPECT_TRUE(t.answerArrived);
  EXPECT_EQ(t.barValue, 100);
}

// A read request queued just before the answer arrived goes out all the same;
// its answer, arriving during the write, must not stand for the read-back's.
TEST_F(Transfer, ReadBackWaitsForItsOwnAnswer) {
  completeRead();
  transfer.startWrite(33, 510);
  slot();
  answer({{33, 500}});  // late answer to the earlier read
  ack();
  EepromTransfer::Tick t = tick();
  EXPECT_EQ(t.barValue, 50);
  EXPECT_FALSE(t.answerArrived);
  EXPECT_EQ(pending(), kRead);

  slot();
  t = tick();
  EXPECT_EQ(t.barValue, 60);
  EXPECT_FALSE(t.answerArrived);
  EXPECT_EQ(transfer.Statut_EEPROM(), EepromState::ReadPending);

  slot();
  answer({{33, 510}});
  EXPECT_TRUE(tick().answerArrived);
}
