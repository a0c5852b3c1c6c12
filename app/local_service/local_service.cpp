/*
 * Answers a client's web requests from a local HTTP server on the loopback address, with the data
 * kept in store_. Each request under the root path enters at Answer, which wraps it in an
 * Exchange, checks the app headers and lets Route pick a handler by path. Handlers write only to
 * the exchange; Answer then sends its status and reply and adds the request to received_. The
 * server runs its handlers on threads of its own, hence the mutex around that list. Start must
 * succeed before BaseUrl gives a usable address, and Stop ends the server thread.
 */
#include "app/local_service/local_service.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string_view>
#include <utility>

#include "services/web/service_call_keys.h"
#include "services/web/service_keys.h"

namespace fern::app {

namespace {

using services::ServiceCallKeys;
using services::ServiceKeys;

// The service's own error codes, read by the client from its error replies.
enum class LocalServiceError {
    // The number goes into the reply body beside the HTTP status, so changing one changes what
    // clients read. This one also goes with status 405, for a known path with a method it does not
    // take.
    UnknownPath = 100,
    NotFound = 101,
    BadQuery = 102,
    BadJson = 107,
    Unauthorized = 119,
    // Covers both a function that fails (400) and one that does not exist (404).
    FunctionFailed = 141,
    MissingUserName = 200,
    MissingPassword = 201,
    UserNameTaken = 202,
    MissingContact = 204,
    BadSession = 209,
};

constexpr int kDefaultLimit = 100;
// Used as a number of sleeps of at least 1 ms each, so the real wait can be somewhat longer.
constexpr int kStartWaitMs = 2000;
constexpr int kKeepAliveSeconds = 1;
constexpr const char* kEchoFunction = "echo";
constexpr const char* kFailingFunction = "fail";

std::string Text(std::string_view view) {
    return std::string(view);
}

// Any other text, "2" and the empty string of an absent parameter included, means no count.
bool ParseCount(const std::string& text) {
    return text == "1" || text == "true";
}

}  // namespace

// One request on its way through the handlers. It starts as a success with an empty object, so a
// handler that returns without touching it answers 200 and {}. It refers to the server's request
// and must not outlive the Answer call that made it.
struct LocalService::Exchange {
    const httplib::Request& request;
    // The method to act on, which can differ from request.method once Answer has read the override
    // header.
    std::string method;
    // Without the root path in front.
    std::string path;
    int status = 200;
    Json reply = Json::object();

    // A header or parameter that was not sent reads as an empty string.
    std::string Header(std::string_view name) const { return request.get_header_value(Text(name)); }
    std::string Param(std::string_view name) const { return request.get_param_value(Text(name)); }
    void Fail(int httpStatus, LocalServiceError code, std::string message) {
        status = httpStatus;
        // Starts the reply afresh, so fields set before the failure do not go out with the error.
        reply = Json::object();
        reply[Text(ServiceKeys::ErrorCodeKey)] = static_cast<int>(code);
        reply[Text(ServiceKeys::ErrorMessageKey)] = std::move(message);
    }
    // The body as a JSON object; false (with the error reply set) when it is not one.
    bool Body(Json& out) {
        // The last argument turns exceptions off: bad JSON, an empty body included, comes back as
        // a discarded value.
        out = Json::parse(request.body, nullptr, false);
        if (out.is_discarded() || !out.is_object()) {
            Fail(400, LocalServiceError::BadJson, "the body is not a JSON object");
            return false;
        }
        return true;
    }
};

LocalService::LocalService(const std::string& databasePath)
    : store_(databasePath), server_(std::make_unique<httplib::Server>()) {
    auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
    };
    // Replies go out at once rather than after the peer's delayed acknowledgement, and an idle kept-alive
    // connection does not hold up Stop for long.
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_timeout(kKeepAliveSeconds);
    // One pattern takes every path below the root, so Route decides what exists. It also ensures
    // that Answer can cut the root path off the front.
    const std::string pattern = Text(kRootPath) + ".*";
    server_->Get(pattern, answer);
    server_->Post(pattern, answer);
    server_->Put(pattern, answer);
    server_->Delete(pattern, answer);
}

LocalService::~LocalService() {
    // The thread must be joined before members go: its handlers use this object, and destroying a
    // joinable std::thread ends the program.
    Stop();
}

bool LocalService::Start() {
    // The system picks a free port. Binding here, before the thread starts, settles port_ before
    // any request can be handled.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    // Blocks in its thread until Stop is called.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Bounded: the server thread only has to reach its accept loop.
    for (int i = 0; i < kStartWaitMs && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // False if the wait ran out; the thread exists all the same, and Stop or the destructor joins
    // it.
    return server_->is_running();
}

void LocalService::Stop() {
    // Nothing to do when Start never got as far as a thread or Stop has already run, so the
    // destructor may follow an explicit Stop.
    if (!thread_.joinable()) return;
    // Stopping comes first, because the thread leaves its listening call only then; joining before
    // it would wait forever.
    server_->stop();
    thread_.join();
}

std::string LocalService::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + Text(kRootPath);
}

std::vector<LocalService::Received> LocalService::received() const {
    // Returns a copy made under the lock, so the caller can walk it while further requests come
    // in.
    std::lock_guard lock(receivedMutex_);
    return received_;
}

std::string LocalService::Stamp() const {
    const std::time_t seconds = static_cast<std::time_t>(now());
    std::tm utc{};
    // Fills a local struct; gmtime would share one between handler threads. Times are whole
    // seconds, so the fraction is fixed: 0 gives "1970-01-01T00:00:00.000Z".
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
    return text;
}

void LocalService::Answer(const httplib::Request& request, httplib::Response& response) {
    Exchange exchange{request, request.method, request.path.substr(kRootPath.size())};
    // The engine's web request can only GET or POST; the real method travels in a header.
    const std::string override = exchange.Header(ServiceCallKeys::MethodOverrideHeader);
    // A POST whose header says PUT is handled as a PUT from here on; without the header the sent
    // method stands.
    if (!override.empty()) exchange.method = override;
    if (exchange.Header(ServiceCallKeys::AppIdHeader).empty() ||
        exchange.Header(ServiceCallKeys::AppKeyHeader).empty())
        exchange.Fail(401, LocalServiceError::Unauthorized, "unauthorized");
    else
        Route(exchange);
    response.status = exchange.status;
    response.set_content(exchange.reply.dump(), Text(ServiceCallKeys::DefaultContentType));
    // Keeps both the method acted on and the one sent, and is built after routing so that it holds
    // the final status.
    Received received{exchange.method, request.method, request.target, {}, request.body, exchange.status};
    for (const auto& [name, value] : request.headers)
        received.headers[name] = value;
    {
        std::lock_guard lock(receivedMutex_);
        received_.push_back(std::move(received));
    }
    // Raised after the record is in the list, so a reader who sees the count at n finds at least n
    // records in received().
    answered_.fetch_add(1);
}

// Order matters: exact paths come first, then the prefixes, and only then is the first part of the
// path taken as a name. A new fixed path belongs above the prefixes.
void LocalService::Route(Exchange& exchange) {
    const std::string& path = exchange.path;
    auto after = [&path](std::string_view prefix) { return path.substr(prefix.size()); };
    auto split = [](const std::string& rest, std::string& id) {
        // Cuts at the first slash and decodes after that, so an encoded slash stays inside its
        // part: "items/a%2Fb" gives "items" and the id "a/b". No slash leaves the id empty. The
        // false keeps a plus sign as it is.
        const std::size_t slash = rest.find('/');
        id = slash == std::string::npos ? std::string()
                                        : httplib::detail::decode_url(rest.substr(slash + 1), false);
        return httplib::detail::decode_url(rest.substr(0, slash), false);
    };
    std::string id;
    if (path == ServiceCallKeys::ServerTimePath) return ServerTime(exchange);
    if (path == ServiceCallKeys::LogInPath) return LogIn(exchange);
    // Only the presence of the contact field is checked; the answer is then the empty object with
    // 200.
    if (path == ServiceCallKeys::UserFieldPathA || path == ServiceCallKeys::UserFieldPathB) {
        Json body;
        if (!exchange.Body(body)) return;
        if (!body.contains(Text(ServiceKeys::ContactKey)))
            return exchange.Fail(400, LocalServiceError::MissingContact, "an address is needed");
        return;
    }
    // The body must be a JSON object, but its content plays no part in the answer.
    if (path == ServiceCallKeys::FixedPathA || path == ServiceCallKeys::FixedPathB ||
        path == ServiceCallKeys::FixedPathC) {
        Json body;
        if (!exchange.Body(body)) return;
        exchange.reply[Text(ServiceCallKeys::ResultKey)] = true;
        return;
    }
    // The whole rest is the file's name, slashes included, unlike the paths that go through split.
    if (path.starts_with(ServiceCallKeys::FilePathPrefix))
        return Files(exchange, httplib::detail::decode_url(after(ServiceCallKeys::FilePathPrefix), false));
    if (path.starts_with(ServiceCallKeys::FunctionPathPrefix))
        return Function(exchange,
                        httplib::detail::decode_url(after(ServiceCallKeys::FunctionPathPrefix), false));
    if (path.starts_with(ServiceCallKeys::CollectionPathPrefix)) {
        const std::string collection = split(after(ServiceCallKeys::CollectionPathPrefix), id);
        return Records(exchange, collection, id);
    }
    const std::string name = split(path, id);
    if (name == ServiceCallKeys::UserPath) return Users(exchange, id);
    if (name == ServiceCallKeys::ReservedPathA)
        return Records(exchange, Text(ServiceKeys::ReservedCollectionA), id);
    if (name == ServiceCallKeys::ReservedPathB)
        return Records(exchange, Text(ServiceKeys::ReservedCollectionB), id);
    exchange.Fail(404, LocalServiceError::UnknownPath, "no such path: " + path);
}

void LocalService::Records(Exchange& exchange, const std::string& collection, const std::string& id) {
    const std::string& method = exchange.method;
    // No id means the collection as a whole: GET queries it and POST adds a record. With an id the
    // request is for that one record.
    if (id.empty()) {
        if (method == "GET") return Find(exchange, collection);
        if (method != "POST") return exchange.Fail(405, LocalServiceError::UnknownPath, "method not allowed");
        Json body;
        if (!exchange.Body(body)) return;
        // Taken once, so the stored record and the reply carry the same time.
        const std::string stamp = Stamp();
        exchange.status = 201;
        exchange.reply[Text(ServiceKeys::PointerIdKey)] = store_.Insert(collection, body, stamp);
        exchange.reply[Text(ServiceKeys::MetaKeyA)] = stamp;
        return;
    }
    if (method == "GET") {
        std::optional<Json> record = store_.Find(collection, id);
        if (!record) return exchange.Fail(404, LocalServiceError::NotFound, "object not found");
        exchange.reply = std::move(*record);
    } else if (method == "PUT") {
        Json body;
        if (!exchange.Body(body)) return;
        const std::string stamp = Stamp();
        if (!store_.Update(collection, id, body, stamp))
            return exchange.Fail(404, LocalServiceError::NotFound, "object not found");
        exchange.reply[Text(ServiceKeys::MetaKeyB)] = stamp;
    } else if (method == "DELETE") {
        // A removal that succeeds leaves the reply as the empty object with 200.
        if (!store_.Remove(collection, id))
            exchange.Fail(404, LocalServiceError::NotFound, "object not found");
    } else {
        exchange.Fail(405, LocalServiceError::UnknownPath, "method not allowed");
    }
}

void LocalService::Users(Exchange& exchange, const std::string& id) {
    const std::string collection = Text(ServiceKeys::UserCollection);
    if (id.empty() && exchange.method == "POST") return SignUp(exchange);
    // Changing or deleting a user needs a session token that belongs to that same user; a token of
    // another user fails like an unknown one.
    if (!id.empty() && (exchange.method == "PUT" || exchange.method == "DELETE") &&
        !SessionOwns(exchange, id))
        return exchange.Fail(401, LocalServiceError::BadSession, "invalid session token");
    // Only a PUT on one user goes on below, since its body may hold a password; the rest is
    // ordinary record work.
    if (id.empty() || exchange.method != "PUT") return Records(exchange, collection, id);
    // A new password is kept as a hash, never in the record.
    Json body;
    if (!exchange.Body(body)) return;
    const std::string passwordKey = Text(ServiceKeys::PasswordKey);
    if (body.contains(passwordKey) && body[passwordKey].is_string())
        store_.SetPassword(id, body[passwordKey].get<std::string>());
    body.erase(passwordKey);
    // The token belongs to the session, so it is dropped too if a client sends its whole user
    // back.
    body.erase(Text(ServiceKeys::SessionTokenKey));
    const std::string stamp = Stamp();
    if (!store_.Update(collection, id, body, stamp))
        return exchange.Fail(404, LocalServiceError::NotFound, "object not found");
    exchange.reply[Text(ServiceKeys::MetaKeyB)] = stamp;
}

bool LocalService::SessionOwns(const Exchange& exchange, const std::string& userId) {
    // An unknown token yields no owner and so counts as not owning.
    const std::optional<std::string> owner =
        store_.SessionUser(exchange.Header(ServiceCallKeys::SessionTokenHeader));
    return owner && *owner == userId;
}

// Filters, sorts, counts and then cuts out the page, in that order: the count must cover all
// matches, and the page must come from the sorted list.
void LocalService::Find(Exchange& exchange, const std::string& collection) {
    Json where = Json::object();
    if (const std::string text = exchange.Param(ServiceKeys::WhereKey); !text.empty()) {
        where = Json::parse(text, nullptr, false);
        if (where.is_discarded() || !where.is_object())
            return exchange.Fail(400, LocalServiceError::BadQuery, "the condition is not a JSON object");
    }
    // An object as condition would be an operator, not a value; refusing it keeps a query from
    // quietly matching nothing.
    for (const auto& [field, condition] : where.items())
        if (condition.is_object())
            return exchange.Fail(400, LocalServiceError::BadQuery,
                                 "only equality conditions are served: " + field);
    std::vector<Json> found;
    for (Json& record : store_.All(collection)) {
        const bool matches =
            std::all_of(where.items().begin(), where.items().end(), [&record](const auto& item) {
                // A record without the field does not match, even where the condition is null.
                // With no conditions at all every record matches.
                return record.contains(item.key()) && record[item.key()] == item.value();
            });
        if (matches) found.push_back(std::move(record));
    }
    if (const std::string order = exchange.Param(ServiceKeys::OrderParamKey); !order.empty()) {
        // "-score" sorts by score from high to low, "score" from low to high.
        const bool descending = order.front() == '-';
        const std::string field = descending ? order.substr(1) : order;
        // Stable, so records with equal values keep the order the store gave them. A missing field
        // compares as null, which sorts before other values: first when ascending, last when
        // descending.
        std::stable_sort(found.begin(), found.end(), [&](const Json& a, const Json& b) {
            return descending ? b.value(field, Json()) < a.value(field, Json())
                              : a.value(field, Json()) < b.value(field, Json());
        });
    }
    const std::size_t total = found.size();
    const std::string skipText = exchange.Param(ServiceKeys::SkipParamKey);
    const std::string limitText = exchange.Param(ServiceKeys::LimitParamKey);
    // Negative text and text that is no number become 0.
    const std::size_t skip =
        skipText.empty() ? 0 : static_cast<std::size_t>(std::max(0, std::atoi(skipText.c_str())));
    // A limit of 0 or less gives an empty page, which with the count asked for returns just the
    // total. With 5 matches, skip 3 and limit 10 the page holds the fourth and fifth.
    const int limit = limitText.empty() ? kDefaultLimit : std::atoi(limitText.c_str());
    Json results = Json::array();
    for (std::size_t i = skip; i < found.size() && static_cast<int>(results.size()) < limit; ++i)
        results.push_back(found[i]);
    exchange.reply[Text(ServiceKeys::ResultsKey)] = std::move(results);
    if (ParseCount(exchange.Param(ServiceKeys::CountKey)))
        exchange.reply[Text(ServiceKeys::CountKey)] = total;
}

void LocalService::SignUp(Exchange& exchange) {
    Json body;
    if (!exchange.Body(body)) return;
    const std::string nameKey = Text(ServiceKeys::UserNameKey);
    const std::string passwordKey = Text(ServiceKeys::PasswordKey);
    const std::string name = body.value(nameKey, std::string());
    const std::string password = body.value(passwordKey, std::string());
    if (name.empty()) return exchange.Fail(400, LocalServiceError::MissingUserName, "a user name is needed");
    if (password.empty())
        return exchange.Fail(400, LocalServiceError::MissingPassword, "a password is needed");
    const std::string collection = Text(ServiceKeys::UserCollection);
    // Looked up before the insert, since LogIn finds a user by name alone and needs names to be
    // unique.
    if (store_.FindByField(collection, nameKey, name))
        return exchange.Fail(400, LocalServiceError::UserNameTaken, "the user name is taken");
    // Taken out before the insert so that neither the password nor a sent token becomes a field of
    // the record.
    body.erase(passwordKey);
    body.erase(Text(ServiceKeys::SessionTokenKey));
    const std::string stamp = Stamp();
    const std::string id = store_.Insert(collection, body, stamp);
    // Must follow the insert, which is what gives the user an id.
    store_.SetPassword(id, password);
    exchange.status = 201;
    exchange.reply[Text(ServiceKeys::PointerIdKey)] = id;
    exchange.reply[Text(ServiceKeys::MetaKeyA)] = stamp;
    // Signing up also logs in: the client can use this token without a LogIn call.
    exchange.reply[Text(ServiceKeys::SessionTokenKey)] = store_.NewSession(id);
}

void LocalService::LogIn(Exchange& exchange) {
    const std::string collection = Text(ServiceKeys::UserCollection);
    const std::optional<std::string> id = store_.FindByField(collection, Text(ServiceKeys::UserNameKey),
                                                             exchange.Param(ServiceKeys::UserNameKey));
    // An unknown name and a wrong password get the same reply. The test of id comes first because
    // *id needs a value.
    if (!id || !store_.PasswordMatches(*id, exchange.Param(ServiceKeys::PasswordKey)))
        return exchange.Fail(404, LocalServiceError::NotFound, "invalid user name or password");
    exchange.reply = *store_.Find(collection, *id);
    // Added to the reply after the record was put there; the other way round the record would
    // overwrite it.
    exchange.reply[Text(ServiceKeys::SessionTokenKey)] = store_.NewSession(*id);
}

void LocalService::Files(Exchange& exchange, const std::string& name) {
    if (exchange.method == ServiceCallKeys::KeyedMethod) {
        if (!store_.RemoveFile(name)) exchange.Fail(404, LocalServiceError::NotFound, "no such file");
        return;
    }
    if (exchange.method != "POST")
        return exchange.Fail(405, LocalServiceError::UnknownPath, "method not allowed");
    // The body is stored as sent, with no JSON check, since a file can hold any bytes.
    store_.PutFile(name, exchange.request.body);
    exchange.status = 201;
    exchange.reply[Text(ServiceKeys::ObjectIdKey)] = name;
    // Holds the port of the present run, so the address does not carry over to a run that gets
    // another port.
    exchange.reply[Text(ServiceKeys::FileUrlKey)] = BaseUrl() + Text(ServiceCallKeys::FilePathPrefix) + name;
}

void LocalService::Function(Exchange& exchange, const std::string& name) {
    Json body;
    // Read before the name is looked at: a call without a JSON object gets the body error even for
    // an unknown function.
    if (!exchange.Body(body)) return;
    if (name == kEchoFunction) {
        // Hands the caller's own object back under the result key.
        exchange.reply[Text(ServiceCallKeys::ResultKey)] = std::move(body);
    } else if (name == kFailingFunction) {
        exchange.Fail(400, LocalServiceError::FunctionFailed, "the function failed");
    } else {
        exchange.Fail(404, LocalServiceError::FunctionFailed, "no such function: " + name);
    }
}

void LocalService::ServerTime(Exchange& exchange) {
    // The number is now() itself, while the text beside it is cut to whole seconds.
    exchange.reply[Text(ServiceCallKeys::ServerTimeKey)] = now();
    exchange.reply[Text(ServiceCallKeys::ServerTimeTextKey)] = Stamp();
}

}  // namespace fern::app
