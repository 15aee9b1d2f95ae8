/*
 * Checks that a pair of relay links turns an unreliable line into an ordered stream of whole
 * batches. SendBatch records what goes out and where each batch ends, while Step moves the virtual
 * clock, carries packets both ways and records what comes out. The tests compare the two byte
 * streams after giving the links enough steps to resend what was lost. Time passes only through
 * Step, so the waits cost no real time.
 */
#include "protocol/relay/link.h"

#include <gtest/gtest.h>

#include <set>

#include "protocol/relay/memory_network.h"
#include "protocol/relay/wire_writer.h"

namespace windup::protocol {
namespace {

// A sending and a receiving link, and the line between them.
struct LinkTest : testing::Test {
  static constexpr std::size_t kMaxBatch = 8000;

  void Step() {
    clock.Advance(0.02);
    // Packets reach the receiver first, then its replies are handed to the sender, and last both
    // links do their timed work at the same clock reading.
    for (const TransportEvent& event : far->Poll(0)) {
      const auto delivery = receiver.Receive(event.packet, clock.Seconds());
      refused |= !delivery;
      if (!delivery) continue;
      WireWriter(received).Append(delivery->messages);
      // Noted after every accepted packet, including one that completes no batch and leaves the
      // size as it was. That is why batchEnds begins with 0.
      deliveryEnds.insert(received.size());
    }
    for (const TransportEvent& event : near->Poll(0)) sender.Receive(event.packet, clock.Seconds());
    sender.Maintain(clock.Seconds());
    receiver.Maintain(clock.Seconds());
  }

  void SendBatch(std::size_t size) {
    Bytes batch(size);
    // Each byte follows from its position in the whole stream, so a lost, repeated or swapped
    // batch breaks the pattern. A batch starting at position 250 holds 250, 0, 1.
    for (std::size_t i = 0; i < size; ++i) batch[i] = static_cast<std::uint8_t>((sent.size() + i) % 251);
    WireWriter(sent).Append(batch);
    batchEnds.insert(sent.size());
    sender.QueueMessage(batch);
    sender.Flush(clock.Seconds());
  }

  VirtualClock clock;
  MemoryNetwork network{clock};
  // The declaration order matters from here on: the far end must listen before the line dials, and
  // each link takes its peer from the first event its transport reports.
  std::unique_ptr<Transport> far = network.Listen("far:1");
  std::unique_ptr<MemoryLine> line = network.AddLine();
  std::unique_ptr<Transport> near = line->Dial("far:1");
  Link sender{*near, near->Poll(0).at(0).peer, kMaxBatch};
  Link receiver{*far, far->Poll(0).at(0).peer, kMaxBatch};

  Bytes sent, received;
  std::set<std::size_t> batchEnds{0}, deliveryEnds;
  bool refused = false;
};

TEST_F(LinkTest, BatchesArriveWholeOnceAndInOrderOverABadLineAlsoWhenSequenceNumbersWrap) {
  line->SetConditions({.delay = 0.075, .jitter = 0.05, .loss = 0.1});
  // 66,000 batches are more than the 65,536 values of a 16-bit number.
  for (int i = 0; i < 66'000; ++i) {
    SendBatch(i % 100 == 0 ? 5000 : 3);
    Step();
  }
  for (int i = 0; i < 1000; ++i) Step();

  EXPECT_TRUE(received == sent);
  // Both sets are sorted, as includes requires. Every point where a delivery stopped must be the
  // end of a batch, so no batch was handed over in part.
  EXPECT_TRUE(std::ranges::includes(batchEnds, deliveryEnds));
  EXPECT_EQ(sender.Backlog(), 0u);
}

TEST_F(LinkTest, CatchesUpAfterAnOutageAndThenFallsSilent) {
  line->SetConditions({.cut = true});
  for (int i = 0; i < 200; ++i) {
    SendBatch(10);
    Step();
  }
  line->SetConditions({});
  // The outage lasts 200 steps of 0.02 seconds, or 4 seconds; the backlog has 2 seconds to get
  // through.
  for (int i = 0; i < 100; ++i) Step();
  EXPECT_EQ(received, sent);

  const std::uint64_t before = line->Total().sent;
  for (int i = 0; i < 50; ++i) Step();
  EXPECT_LT(line->Total().sent - before, 100u) << "only the keep-alive";
}

TEST_F(LinkTest, RefusesAnOversizedBatch) {
  SendBatch(kMaxBatch + 1);
  Step();
  // The sending side lets the 8001 bytes go, and it is the receiver that turns them down without
  // delivering a part.
  EXPECT_TRUE(refused);
  EXPECT_TRUE(received.empty());
}

}  // namespace
}  // namespace windup::protocol
