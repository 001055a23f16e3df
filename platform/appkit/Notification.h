// Notification: a name, the sender and optional user info, handed to the
// observers by NotificationCenter (Foundation's notification).
//
// The sender is the identity that observers filter on; it is not retained, as
// delivery is synchronous and the sender outlives its own post.
#pragma once

#include <string>

#include "Dictionary.h"
#include "Object.h"

namespace appkit {

class APPKIT_API Notification final : public Object {
 public:
  static Ref<Notification> create(std::string name, const Object* sender, Ref<Dictionary> userInfo = {});

  const std::string& name() const noexcept { return m_name; }
  const Object* object() const noexcept { return m_sender; }
  Dictionary* userInfo() const noexcept { return m_userInfo.get(); }

 private:
  Notification(std::string name, const Object* sender, Ref<Dictionary> userInfo);
  ~Notification() override;

  const std::string m_name;
  const Object* const m_sender;
  const Ref<Dictionary> m_userInfo;
};

}  // namespace appkit
