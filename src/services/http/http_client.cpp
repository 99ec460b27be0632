/*
 * Runs GET requests side by side on one curl multi handle, which EndTick polls. Get queues a
 * Transfer and gives the caller the strong pointer to its HttpRequest, while the Transfer keeps a
 * weak one. EndTick lets curl work, marks the transfers that have ended, then fills in their
 * requests and drops them from the list. Refused addresses and failed starts wait in the same
 * list, so callers learn of every outcome in the same way.
 */
#include "services/http/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <list>

namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

// While a transfer runs, curl holds this object's address, so it must not move. A std::list keeps
// it in place as others come and go.
struct Transfer {
    std::weak_ptr<HttpRequest> request;
    /// Empty if the request was refused before it began.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool finished = false;
    CURLcode result = CURLE_OK;
};

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Deliver
    // reports as too large. With a limit of 100 and 90 held, a piece of 10 is kept and one of 11
    // ends the transfer.
    if (transfer.body.size() + count > transfer.maxBodyBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
}

void Deliver(Transfer& transfer, HttpRequest& request) {
    request.done = true;
    if (!transfer.handle) {
        request.error = "not an http or https address";
    } else if (transfer.result != CURLE_OK) {
        request.error =
            transfer.result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(transfer.result);
    } else {
        long status = 0;
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
        request.status = static_cast<int>(status);
        request.body = std::move(transfer.body);
        // Whole-number division: 204 gives 2 and passes, 404 gives 4 and fails, though its status
        // and body are still handed over.
        if (status / 100 != 2) request.error = fmt::format("HTTP status {}", status);
    }
}

}  // namespace

struct HttpClient::Transfers {
    // Each handle has to leave the multi handle before that is cleaned up. The easy handles
    // themselves go afterwards, with the list.
    ~Transfers() {
        for (const Transfer& transfer : list) Detach(transfer);
        if (multi) curl_multi_cleanup(multi);
    }

    void Detach(const Transfer& transfer) {
        if (transfer.handle) curl_multi_remove_handle(multi, transfer.handle.get());
    }

    /// Made at the first request, since most runs make none.
    CURLM* multi = nullptr;
    std::list<Transfer> list;
};

HttpClient::HttpClient() : transfers_(std::make_unique<Transfers>()) {}

HttpClient::~HttpClient() = default;

bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

std::shared_ptr<const HttpRequest> HttpClient::Get(const std::string& address, HttpLimits limits) {
    auto request = std::make_shared<HttpRequest>();
    Transfer& transfer = transfers_->list.emplace_back();
    transfer.request = request;
    transfer.maxBodyBytes = limits.bodyBytes;
    if (IsWebAddress(address)) transfer.handle.reset(curl_easy_init());
    CURL* handle = transfer.handle.get();
    if (!handle) {
        transfer.finished = true;
        return request;
    }

    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    // IsWebAddress sees just the first address, so this holds redirects to the same schemes.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling would wait for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Plonkfield/" PLONKFIELD_VERSION);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
    if (!transfers_->multi) transfers_->multi = curl_multi_init();
    if (curl_multi_add_handle(transfers_->multi, handle) != CURLM_OK) {
        transfer.finished = true;
        transfer.result = CURLE_FAILED_INIT;
    }
    return request;
}

void HttpClient::EndTick() {
    if (!IsBusy()) return;
    if (CURLM* multi = transfers_->multi) {
        int remaining = 0;
        curl_multi_perform(multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            Transfer* transfer = nullptr;
            // The pointer set as CURLOPT_PRIVATE in Get leads from curl's handle back to its
            // Transfer.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->finished = true;
            transfer->result = message->data.result;
        }
    }
    transfers_->list.remove_if([this](Transfer& transfer) {
        // A request that its caller has dropped can't be locked, so its transfer is removed even
        // in mid-flight. Otherwise the lock keeps the request alive while Deliver fills it in.
        const auto request = transfer.request.lock();
        if (request && !transfer.finished) return false;
        if (request) Deliver(transfer, *request);
        transfers_->Detach(transfer);
        return true;
    });
}

bool HttpClient::IsBusy() const {
    return !transfers_->list.empty();
}
