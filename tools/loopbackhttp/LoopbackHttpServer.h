#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on 127.0.0.1 for tests and test pages: it takes one request per connection, one
// connection at a time, keeps what it received and answers as told, closing the connection after
// each request.
class LoopbackHttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;
    std::string authorization;
    std::string body;
  };

  enum class Mode {
    Answer,      // answers with the status and body set
    CloseEarly,  // closes the connection once the request is in, without answering
    Hold,        // answers only once released (or closes when the client goes or the server ends)
  };

  explicit LoopbackHttpServer(int status = 200, std::string body = "");
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool started() const { return m_port != 0; }
  // The address of `path` on this server, for example "http://127.0.0.1:40000/a".
  std::string url(const std::string& path) const;

  void setAnswer(int status, std::string body);
  void setMode(Mode mode);
  // Lets a held request be answered.
  void release();

  std::vector<Request> requests() const;
  // Waits until `count` requests have come in, at most `limit`; whether they have.
  bool waitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

 private:
  void serve();
  void handle(int connection);
  // Waits, in Hold mode, until released; false when the client or the server went first.
  bool holdUntilReleased(int connection);
  std::string answerText() const;

  int m_listener = -1;
  unsigned short m_port = 0;
  bool m_stopping = false;
  bool m_released = false;
  int m_status;
  std::string m_body;
  Mode m_mode = Mode::Answer;
  std::vector<Request> m_requests;
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  std::thread m_thread;
};
