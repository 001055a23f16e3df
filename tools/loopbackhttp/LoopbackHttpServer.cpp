/*
 * Runs a small HTTP server on a thread of its own. The constructor opens the listening socket and
 * starts serve(), which accepts one connection at a time; handle() reads the request, records it
 * and answers, closes or holds it as the mode says. The test's thread and the server's thread
 * share the mode, the answer, the request list and the two flags under m_mutex, and m_changed
 * announces new requests, a release and the end.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// The longest pause before serve() looks at m_stopping again, or holdUntilReleased() at its
// client.
constexpr int kPollMilliseconds = 20;
// A request whose head or body is larger than this is dropped.
constexpr std::size_t kRequestLimit = 16 * 1024 * 1024;

// Each match starts at the line break before a name, so the name must open a line and the request
// line is never searched. Case is ignored, the first match wins, and a missing header gives the
// same empty text as an empty one.
std::string HeaderValue(const std::string& head, const char* name) {
  const std::string key = std::string("\r\n") + name + ":";
  for (std::size_t at = 0; (at = head.find("\r\n", at)) != std::string::npos; at += 2) {
    if (strncasecmp(head.c_str() + at, key.c_str(), key.size()) == 0) {
      std::size_t begin = head.find_first_not_of(' ', at + key.size());
      if (begin == std::string::npos) {
        return "";
      }
      return head.substr(begin, head.find("\r\n", begin) - begin);
    }
  }
  return "";
}

// Reads from `connection` into `received` until it holds `size` bytes; false when it closed first.
bool ReceiveUntil(int connection, std::string& received, std::size_t size) {
  char block[4096];
  while (received.size() < size) {
    ssize_t got = recv(connection, block, sizeof block, 0);
    if (got <= 0) {
      return false;
    }
    received.append(block, static_cast<std::size_t>(got));
  }
  return true;
}

// Reads one request; false when the connection closed before it was whole.
bool ReceiveRequest(int connection, LoopbackHttpServer::Request& request) {
  std::string received;
  std::size_t headEnd;
  while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
    // Asking for one byte more than is there means waiting for the next piece, whatever its
    // length.
    if (received.size() > kRequestLimit || !ReceiveUntil(connection, received, received.size() + 1)) {
      return false;
    }
  }
  // Keeps the line break of the last header, which HeaderValue() needs to find the end of its
  // value.
  const std::string head = received.substr(0, headEnd + 2);
  // Without the header the text is empty and strtoul gives 0, so no body is awaited.
  const std::size_t bodyLength = std::strtoul(HeaderValue(head, "Content-Length").c_str(), nullptr, 10);
  if (bodyLength > kRequestLimit) {
    return false;
  }
  // The bytes that came along with the head already belong to the body; only the rest is still
  // read.
  request.body = received.substr(headEnd + 4);
  if (!ReceiveUntil(connection, request.body, bodyLength)) {
    return false;
  }
  const std::size_t space = head.find(' ');
  request.method = head.substr(0, space);
  request.target = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
  request.authorization = HeaderValue(head, "Authorization");
  return true;
}

// Peeking leaves the data in place. An open but silent connection gives -1, not 0, so it does not
// count as closed.
bool PeerClosed(int connection) {
  char byte;
  return recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(int status, std::string body) : m_status(status), m_body(std::move(body)) {
  m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port is still 0 here, so the system picks a free one and getsockname() reports which. On
  // failure m_port stays 0 and started() is false.
  if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(m_listener, 8) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return;
  }
  m_port = ntohs(address.sin_port);
  // Started last, so the thread finds the socket and port already set.
  m_thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
  }
  // Wakes a held request at once; the listener is closed only after the thread that uses it has
  // ended.
  m_changed.notify_all();
  if (m_thread.joinable()) {
    m_thread.join();
  }
  if (m_listener >= 0) {
    close(m_listener);
  }
}

std::string LoopbackHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void LoopbackHttpServer::setAnswer(int status, std::string body) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_status = status;
  m_body = std::move(body);
}

void LoopbackHttpServer::setMode(Mode mode) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_mode = mode;
  // A release lasts until the mode is set again: without this reset, new requests in Hold mode
  // would be answered at once.
  m_released = false;
}

void LoopbackHttpServer::release() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_released = true;
  }
  m_changed.notify_all();
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_requests;
}

bool LoopbackHttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
  // Counts all requests since the start, not just those arriving during the wait.
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_changed.wait_for(lock, limit, [&] { return m_requests.size() >= count; });
}

void LoopbackHttpServer::serve() {
  while (true) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_stopping) {
        return;
      }
    }
    pollfd waiting{m_listener, POLLIN, 0};
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) {
      continue;
    }
    int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) {
      handle(connection);
      close(connection);
    }
  }
}

void LoopbackHttpServer::handle(int connection) {
  Request request;
  if (!ReceiveRequest(connection, request)) {
    return;
  }
  // The mode is copied as the request is recorded, so a later setMode() does not change how this
  // request is treated.
  Mode mode;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.push_back(request);
    mode = m_mode;
  }
  m_changed.notify_all();
  if (mode == Mode::CloseEarly || (mode == Mode::Hold && !holdUntilReleased(connection))) {
    return;
  }
  // Built only after the hold, so an answer set in the meantime is the one sent.
  const std::string answer = answerText();
  send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}

bool LoopbackHttpServer::holdUntilReleased(int connection) {
  std::unique_lock<std::mutex> lock(m_mutex);
  while (!m_released && !m_stopping) {
    // The time limit is needed because a client that goes away does not signal m_changed.
    m_changed.wait_for(lock, std::chrono::milliseconds(kPollMilliseconds));
    if (PeerClosed(connection)) {
      return false;
    }
  }
  return !m_stopping;
}

std::string LoopbackHttpServer::answerText() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return "HTTP/1.1 " + std::to_string(m_status) +
         " Answer\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(m_body.size()) +
         "\r\nConnection: close\r\n\r\n" + m_body;
}
