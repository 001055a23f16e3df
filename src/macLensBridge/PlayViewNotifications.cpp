// What a view tells its instance: notifications posted to the default centre with the view as
// sender, which the instance's delegate turns into page calls, and the texts that the instance
// then asks the view for.

#include "Dictionary.h"
#include "NotificationCenter.h"
#include "Number.h"
#include "PlayView.h"
#include "PluginDelegate.h"
#include "ViewText.h"
#include "XMLText.h"

// Tells the instance about events in this view and builds the XML texts that describe the view.
// Each notification goes through postNotificationWith, which puts the view index and at most one
// number into the user info. Pointer position, play state and enlargement are not in the
// notification: the text builders read them from the view's fields when they are called, so those
// fields must be set before a notification is posted.
void PlayView::postNotification(const char* name, std::optional<unsigned> eventType) const {
  // An event type of 0 is still sent as 0; only an absent one yields a null key, which leaves the
  // entry out.
  postNotificationWith(name, eventType ? PluginDelegate::kEventType : nullptr, eventType.value_or(0));
}

void PlayView::postNotificationWith(const char* name, const char* key, unsigned value) const {
  appkit::Ref<appkit::Dictionary> userInfo = appkit::Dictionary::create(
      {{PluginDelegate::kViewIndex, appkit::Number::withUnsignedInt(static_cast<unsigned>(_index))}});
  if (key != nullptr) {
    userInfo->set(key, appkit::Number::withUnsignedInt(value));
  }
  appkit::NotificationCenter::defaultCenter().post(name, this, std::move(userInfo));
}

void PlayView::postSelectView() const { postNotification(PluginDelegate::kSelectView); }

// A sub-window event passes its sub type on whatever its value. Another event selects the view
// only when its sub type is 0, so a sub type of 2 there posts nothing.
void PlayView::PostMessage(void* /*unused*/, int eventType, int subEventType, int /*param*/) {
  if (eventType == kSubWindowEvent) {
    postNotification(PluginDelegate::kSubWndEvent, static_cast<unsigned>(subEventType));
  } else if (subEventType == 0) {
    postNotification(PluginDelegate::kSelectView);
  }
}

std::string PlayView::getPlayViewInfo() const {
  XMLNode document = CreateXmlDocument();
  XMLNode info = document.addChild("RealPlayInfo");
  ViewText::AddInteger(info, "SelectWnd", _index);
  ViewText::AddInteger(info, "ChannelNumber", _channelNumber);
  // Handle 0 is a running play; -1 stands for none.
  ViewText::AddInteger(info, "RealPlaying", playID >= 0 ? 1 : 0);
  ViewText::AddInteger(info, "Recording", _isRecording ? 1 : 0);
  return XmlText(document);
}

std::string PlayView::getPlayViewMouseInfo(unsigned window, unsigned eventType, int delta) const {
  XMLNode document = CreateXmlDocument();
  XMLNode event = document.addChild("MouseEvent");
  ViewText::AddInteger(event, "WndIndex", static_cast<int>(window));
  ViewText::AddInteger(event, "EventType", static_cast<int>(eventType));
  XMLNode position = event.addChild("Position");
  ViewText::AddFraction(position, "x", m_ptViewPoint.x);
  ViewText::AddFraction(position, "y", m_ptViewPoint.y);
  ViewText::AddInteger(position, "delta", delta);
  return XmlText(document);
}

// zeroChanDoubleClick changes the flag before it posts, so BeState is the new state. The point is
// in per mille of the play layer, x = 250 in a width of 500 giving 500, and it keeps its value
// when the view shrinks back.
std::string PlayView::sendZeroChanEnlargeInfo() const {
  XMLNode document = CreateXmlDocument();
  XMLNode info = document.addChild("ZeroChanInfo");
  ViewText::AddInteger(info, "BeState", m_bZeroChanEnlarge ? 1 : 0);
  ViewText::AddInteger(info, "MCP_x", m_ptWndPoint.x);
  ViewText::AddInteger(info, "MCP_y", m_ptWndPoint.y);
  return XmlText(document);
}
