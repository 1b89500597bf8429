#pragma once

#include "engine/base/RefCounted.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// The engine's HTTP client: requests run one after another on a worker thread of the client's own
// (libcurl), and each completion runs on the main thread, in a later director step, through the
// main-thread queue. Only "http" and "https" addresses are fetched; for https the server's
// certificate and host name are always checked. Redirects are not followed.
//
// `send` and everything else are for the main thread; the worker never touches engine objects.
class HttpClient {
public:
    static HttpClient& shared();

    // Queues the request and retains it until its completion has run. A request without an
    // address completes (in a later step) as failed.
    void send(HttpRequest* request);

    // Defaults for requests that set none: 10 s to connect, 60 s in total.
    void setConnectTimeout(double seconds);
    double connectTimeout() const { return connectTimeout_; }
    void setTotalTimeout(double seconds);
    double totalTimeout() const { return totalTimeout_; }

    // Requests sent whose completion has not run yet.
    std::size_t pendingCount() const { return inFlight_.size(); }

    // Stops the worker (a transfer under way is abandoned), drops every request without calling
    // its completion, and restores the default time-outs. The next `send` starts a new worker.
    void resetForTests();

private:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    struct Job {
        uint64_t id = 0;
        HttpMethod method = HttpMethod::Get;
        std::string url;
        std::vector<std::string> headers;
        std::string body;
        double connectTimeout = 0.0;
        double totalTimeout = 0.0;
    };
    struct Result {
        bool transferred = false;
        long code = 0;
        std::string body;
        std::string error;
    };

    void startWorker();
    void stopWorker();
    void workerLoop();
    Result perform(const Job& job);
    // Main thread: hands the finished request to its completion.
    void finish(uint64_t id);

    // Main thread only.
    std::map<uint64_t, Retained<HttpRequest>> inFlight_;
    uint64_t nextId_ = 1;
    double connectTimeout_ = 10.0;
    double totalTimeout_ = 60.0;

    // Shared with the worker, under the mutex.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::map<uint64_t, Result> done_;
    bool stopping_ = false;
    std::thread worker_;
    // Read by the transfer's progress callback, which abandons the transfer once it is set.
    std::atomic<bool> abort_{false};
};

} // namespace engine
