/*
 * Builds the chat of the room and that of the match from the same pieces. Both get a ChatManager
 * on an object of its own, a template for one line, a column to hold the lines and a composer with
 * a field and a send button. They differ in the look of a line and in the composer: always there
 * in the room, opened on demand in the match.
 */
#include "content/lobby/chat_box.h"

#include "content/heroes/asset_names.h"
#include "content/hud/key_cap.h"
#include "content/ui/kit.h"
#include "frontend/chat/chat_item_controller.h"
#include "frontend/chat/chat_manager.h"

namespace windup {
namespace {

using namespace ui;

constexpr int kChatView = 2;
constexpr float kMatchWidth = 420;

// Expects the text to be a child of root already. The line has no height of its own and fits
// itself to the wrapped text.
void MakeLine(Object& root, Node text) {
  ChatItemController& line = root.Add<ChatItemController>();
  line.txtContent = text.Align(Anchor::kLeft).Wrapped();
  line.fader = root.Add<ControlGroup>();
  Node(root).Size(0, 0).FitHeight().Column().Play(Flourish::Kind::FadeIn);
}

void BuildRoomLine(Object& root) { MakeLine(root, AddLabel(root, "Text", "", 19)); }
void BuildMatchLine(Object& root) {
  root.Add<Image>(Plate::Flat(kGlass.top, 12));
  MakeLine(root, AddCaption(root, "Text", "", 21));
  // Pads the column that MakeLine has set up, so it comes after that call.
  Node(root).Pad({12, 2});
}

ChatManager& AddChatManager(Template line, Node lines) {
  Object& root = NewObject("Chat");
  ChatManager& chat = root.Add<ChatManager>();
  chat.netView = root.Add<NetView>(kChatView);
  chat.chatItem = std::move(line);
  chat.allChat = lines;
  chat.lineSound = SoundNamed("chat");
  return chat;
}

Node AddComposer(Node parent, ChatManager& chat, std::string hint) {
  const Node row = AddRow(parent, "Composer", 8);
  chat.inputMess = AddField(row, "Message", std::move(hint), "chat").Grow();
  Button& send = AddRoundButton(row, "Send", "send", kGreen, kTouchSize).ClickSound("").Get<Button>();
  // By the time that a finger lifts, the field has lost the keyboard and may be gone.
  send.clicksOnPress = true;
  // The field's value is read at the press, not now. The capture refers to the ChatManager itself,
  // so it outlives this function's parameter.
  send.onClick.Connect(&chat, [&chat] { chat.OnsubmisMess(chat.inputMess->Value()); });
  chat.inputMess->submitButton = send;
  return row;
}

}  // namespace

void AddRoomChat(Node parent) {
  // Leaves kTouchSize + 8 free at the bottom: the composer's height and a gap of 8.
  const Node well = AddImage(parent, "ChatLog", kWell).Fill({0, 0, 0, kTouchSize + 8});
  AddIcon(well, "Watermark", "chat", 84).Tint(Rgb(0xffffff, 0.25f)).At(Anchor::kRight, {-20, 0});
  const Node lines = AddColumn(well, "Lines", 0, Anchor::kBottom).Fill({16, 3}).Clipped();
  ChatManager& chat = AddChatManager({"Chat/RoomLine", BuildRoomLine}, lines);
  AddComposer(parent, chat, "Say something...").AlongBottom(kTouchSize);
}

void AddMatchChat(Node overlay) {
  const Node box = AddBox(overlay, "ChatBox").Size(kMatchWidth, 280).At(Anchor::kTopLeft, {kMargin, -108});
  // Starts 22 below the row with the open button and the composer, so neither covers the lines.
  const Node lines = AddColumn(box, "Lines", 3, Anchor::kTop).Fill({0, kTouchSize + 22, 0, 0});
  ChatManager& chat = AddChatManager({"Chat/MatchLine", BuildMatchLine}, lines);

  const Node open = AddHudButton(box, "OpenChat", "chat", kTouchSize).At(Anchor::kTopLeft);
  WithKey(open, Key::Enter).OnClick(chat, &ChatManager::Compose);
  // Only the match chat sets composer, because Compose needs something to open. The negative right
  // edge lets the row reach 72 beyond the box's width of 420.
  chat.composer =
      AddComposer(box, chat, "To your team, or * to all").AlongTop(kTouchSize, {kTouchSize + 8, 0, -72, 0}).Hidden();
}

}  // namespace windup
