/*
 * Builds immutable notifications: the name and user info are moved in, and create() adopts the new
 * object's first reference instead of adding another.
 */
#include "Notification.h"

namespace appkit {

Notification::Notification(std::string name, const Object* sender, Ref<Dictionary> userInfo)
    : m_name(std::move(name)), m_sender(sender), m_userInfo(std::move(userInfo)) {}

Notification::~Notification() = default;

Ref<Notification> Notification::create(std::string name, const Object* sender, Ref<Dictionary> userInfo) {
  return Ref<Notification>::adopt(new Notification(std::move(name), sender, std::move(userInfo)));
}

}  // namespace appkit
