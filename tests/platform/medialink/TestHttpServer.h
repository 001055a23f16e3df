/*
 * Runs a small HTTP/1.1 responder on its own thread, so a test can point a client at it and then
 * look at what arrived. The constructor binds and listens before it starts the thread, so url() is
 * usable as soon as started() is true. The thread handles connections one after another: it reads
 * a request, stores it, then replies. The stored requests are shared with the test's thread under
 * a mutex, and an atomic flag ends the loop on destruction.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on the loopback interface that takes one request per connection, keeps what it
// received and answers every request with the status chosen, closing the connection after it.
class TestHttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;
    std::string authorization;
    std::string body;
  };

  explicit TestHttpServer(int status = 200) : m_status(status) {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left 0, so the system picks a free one and getsockname reads back which. On
    // failure m_port stays 0 and no thread starts.
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 8) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
  }
  ~TestHttpServer() {
    m_stopping = true;
    // The thread polls the listener, so it must have ended before the descriptor is closed.
    if (m_thread.joinable()) {
      m_thread.join();
    }
    if (m_listener >= 0) {
      close(m_listener);
    }
  }
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  bool started() const { return m_port != 0; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
  std::vector<Request> requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
  }

 private:
  static std::string HeaderValue(const std::string& head, const char* name) {
    // The leading line break makes a name match only at the start of a header line, in either
    // case.
    const std::string key = std::string("\r\n") + name + ":";
    for (std::size_t at = 0; (at = head.find("\r\n", at)) != std::string::npos; at += 2) {
      if (strncasecmp(head.c_str() + at, key.c_str(), key.size()) == 0) {
        std::size_t begin = head.find_first_not_of(' ', at + key.size());
        return head.substr(begin, head.find("\r\n", begin) - begin);
      }
    }
    return "";
  }

  void Serve() {
    while (!m_stopping) {
      pollfd waiting{m_listener, POLLIN, 0};
      // The 20 ms limit lets the loop notice m_stopping when no client connects.
      if (poll(&waiting, 1, 20) <= 0) {
        continue;
      }
      int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection >= 0) {
        Answer(connection);
        close(connection);
      }
    }
  }

  void Answer(int connection) {
    std::string received;
    char block[4096];
    std::size_t headEnd;
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
      ssize_t got = recv(connection, block, sizeof block, 0);
      if (got <= 0) {
        return;
      }
      received.append(block, static_cast<std::size_t>(got));
    }
    // Keeps the last header's line break, which HeaderValue needs to find the value's end.
    const std::string head = received.substr(0, headEnd + 2);
    // The leading "0" makes a missing header parse as 0, while "12" becomes "012", still 12 in
    // decimal.
    const std::size_t bodyLength = std::stoul("0" + HeaderValue(head, "Content-Length"));
    // The reads that completed the head may already have brought part of the body.
    std::string body = received.substr(headEnd + 4);
    while (body.size() < bodyLength) {
      ssize_t got = recv(connection, block, sizeof block, 0);
      if (got <= 0) {
        return;
      }
      body.append(block, static_cast<std::size_t>(got));
    }
    const std::size_t space = head.find(' ');
    // For "POST /a HTTP/1.1" the spaces are at 4 and 7, so the target is the 2 characters from 5.
    Request request{head.substr(0, space), head.substr(space + 1, head.find(' ', space + 1) - space - 1),
                    HeaderValue(head, "Authorization"), body};
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      // Stored before the answer goes out, so a client that has its answer finds its request in
      // requests().
      m_requests.push_back(request);
    }
    const std::string answer =
        "HTTP/1.1 " + std::to_string(m_status) + " Answer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // MSG_NOSIGNAL keeps a client that has already hung up from ending the process with SIGPIPE.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
  }

  int m_status;
  int m_listener = -1;
  unsigned short m_port = 0;
  std::atomic<bool> m_stopping{false};
  std::thread m_thread;
  mutable std::mutex m_mutex;
  std::vector<Request> m_requests;
};
