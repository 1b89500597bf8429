/*
 * Runs HTTP transfers one at a time on a worker thread and hands the outcomes back on the main
 * thread. A sent request is retained in a main-thread map and copied into a job under a fresh id.
 * The worker performs the job without holding the mutex, stores the result under that id and posts
 * the id to the main-thread queue, where finish joins result and request and calls the completion.
 * Stopping needs two signals: a flag under the mutex for a waiting worker and an atomic one for a
 * transfer under way.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The data has no terminating zero, so the length is passed on. Returning any other number than
// the bytes received makes libcurl fail the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* context) {
    static_cast<std::string*>(context)->append(data, size * count);
    return size * count;
}

// A non-zero return makes libcurl abandon the transfer.
int abortWhenStopping(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(context)->load() ? 1 : 0;
}

// The address without its query and fragment: queries may carry keys and signatures, which are
// never logged.
std::string withoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

long toMilliseconds(double seconds) {
    // Written as a negation so that NaN is caught too.
    if (!(seconds > 0.0))
        return 0;
    // At least 1, because libcurl does not read 0 as an immediate time-out: 0.0004 s rounds to 0
    // and becomes 1 ms. The cap of one day, 86,400,000 ms, still fits a 32-bit long.
    return seconds > 86400.0 ? 86400L * 1000L : std::max(1L, long(std::lround(seconds * 1000.0)));
}

} // namespace

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

// The queue the worker posts to must outlive the client: made first, it is destroyed after it.
HttpClient::HttpClient() {
    MainThreadQueue::shared();
}

HttpClient::~HttpClient() {
    // The worker uses the members, and destroying a thread that is still joinable would end the
    // program.
    stopWorker();
}

void HttpClient::setConnectTimeout(double seconds) {
    if (!(seconds > 0.0)) {
        logAt(LogLevel::Error, "http: connect time-out %g refused", seconds);
        return;
    }
    connectTimeout_ = seconds;
}

void HttpClient::setTotalTimeout(double seconds) {
    if (!(seconds > 0.0)) {
        logAt(LogLevel::Error, "http: total time-out %g refused", seconds);
        return;
    }
    totalTimeout_ = seconds;
}

void HttpClient::send(HttpRequest* request) {
    if (!request)
        return;
    // The worker gets copies only, so later changes to the request do not affect the transfer.
    // Sending one request twice makes two jobs with separate ids.
    Job job;
    job.id = nextId_++;
    job.method = request->method();
    job.url = request->url();
    job.headers = request->headers();
    job.body = request->body();
    job.connectTimeout = request->connectTimeout() > 0.0 ? request->connectTimeout() : connectTimeout_;
    job.totalTimeout = request->totalTimeout() > 0.0 ? request->totalTimeout() : totalTimeout_;
    inFlight_.emplace(job.id, Retained<HttpRequest>(request));
    startWorker();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void HttpClient::startWorker() {
    if (worker_.joinable())
        return;
    // Left set by the last stop; without the reset, the new worker's transfers would be abandoned.
    abort_ = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = false;
    }
    worker_ = std::thread(&HttpClient::workerLoop, this);
}

void HttpClient::stopWorker() {
    if (!worker_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so the worker cannot miss the wake-up between testing its condition
        // and going to sleep.
        stopping_ = true;
        queue_.clear();
    }
    abort_ = true;
    wake_.notify_all();
    worker_.join();
}

void HttpClient::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        Result result = perform(job);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The transfer may have been abandoned by a stop, so its result is dropped and nothing
            // is posted.
            if (stopping_)
                return;
            // Stored before the id is posted, so finish can find it.
            done_[job.id] = std::move(result);
        }
        const uint64_t id = job.id;
        MainThreadQueue::shared().post([this, id] { finish(id); });
    }
}

HttpClient::Result HttpClient::perform(const Job& job) {
    Result result;
    if (job.url.empty()) {
        result.error = "no address";
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const std::string& line : job.headers)
        headers = curl_slist_append(headers, line.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps libcurl from using signals for time-outs, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(job.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, toMilliseconds(job.totalTimeout));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    // libcurl calls the progress callback only when progress is switched on.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
    if (headers)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (job.method == HttpMethod::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The size must be set before the body is handed over: libcurl copies that many bytes, and
        // without it would stop at the first zero byte.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(job.body.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, job.body.data());
    }

    const CURLcode code = curl_easy_perform(curl);
    // Read after a failure as well, so a response cut off in its body keeps its status code.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.code);
    if (code == CURLE_OK) {
        // True for any complete response, a 404 included; finish judges the status.
        result.transferred = true;
    } else {
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

void HttpClient::finish(uint64_t id) {
    Result result;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = done_.find(id);
        // Nothing is found if a reset dropped the result after its id was posted.
        if (found == done_.end())
            return;
        result = std::move(found->second);
        done_.erase(found);
    }
    auto pending = inFlight_.find(id);
    if (pending == inFlight_.end())
        return;
    // Leaves the map before the completion runs, so pendingCount no longer includes it, while this
    // reference keeps the request and its completion alive.
    Retained<HttpRequest> request = std::move(pending->second);
    inFlight_.erase(pending);

    Retained<HttpResponse> response(HttpResponse::create(request.get()));
    response->setResponseCode(result.code);
    response->setBody(std::move(result.body));
    const bool ok = result.transferred && result.code >= 200 && result.code < 300;
    response->setSucceeded(ok);
    if (!result.transferred)
        response->setErrorText(std::move(result.error));
    else if (!ok)
        response->setErrorText("HTTP status " + std::to_string(result.code));
    if (!ok)
        logAt(LogLevel::Info, "http: %s \"%s\" failed: %s", request->tag().c_str(),
              withoutQuery(request->url()).c_str(), response->errorText().c_str());
    if (request->completion())
        request->completion()(response.get());
}

void HttpClient::resetForTests() {
    // The worker is joined first. Ids are not restarted, so a finish still queued from before
    // cannot match a new request.
    stopWorker();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_.clear();
        stopping_ = false;
    }
    inFlight_.clear();
    connectTimeout_ = 10.0;
    totalTimeout_ = 60.0;
}

} // namespace engine
