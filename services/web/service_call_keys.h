/*
 * Gathers the literal texts that requests, calls, logs and transports share, so that each is
 * spelled in one place. The members are constexpr and so implicitly inline, which lets many
 * sources include them without a separate definition. Each is a view of a string literal and stays
 * valid for the whole run, but code that joins one with + first makes a std::string of it. The
 * paths, headers and JSON keys are part of the exchange with the service, so changing one here
 * alone breaks that exchange; the log prefixes can change freely on the wire's account.
 */
#pragma once

#include <string_view>

namespace fern::services {

// The fixed texts of the client's requests, calls and transports, agreed with the data service (the data
// layer's keys are in service_keys.h).
struct ServiceCallKeys {
    static constexpr std::string_view DefaultContentType = "application/json";

    // Paths, relative to the base address.
    static constexpr std::string_view CollectionPathPrefix = "records/";
    static constexpr std::string_view ReservedPathA = "devices";
    static constexpr std::string_view UserPath = "users";
    static constexpr std::string_view ReservedPathB = "roles";
    static constexpr std::string_view LogInPath = "login";
    static constexpr std::string_view UserFieldPathA = "users/reset-password";
    static constexpr std::string_view UserFieldPathB = "users/verify-email";
    // Ends with a slash, as the other path prefixes do, so that a name can follow directly; paths
    // without a final slash are complete.
    static constexpr std::string_view FilePathPrefix = "files/";
    static constexpr std::string_view FixedPathA = "push";
    static constexpr std::string_view FixedPathB = "events";
    static constexpr std::string_view FixedPathC = "actions";
    static constexpr std::string_view FunctionPathPrefix = "functions/";
    static constexpr std::string_view ServerTimePath = "time";
    static constexpr std::string_view SideCollection = "_File";
    // The client's own method, for removing an uploaded file.
    static constexpr std::string_view KeyedMethod = "DISCARD";

    // Headers.
    static constexpr std::string_view AppIdHeader = "X-Fern-App-Id";
    // BuildHeaders sends this and the identifier's header with every request, and fails when
    // either value is missing.
    static constexpr std::string_view AppKeyHeader = "X-Fern-App-Key";
    static constexpr std::string_view ExtraHeader = "X-Fern-Client";
    // Left out when the request has no session token.
    static constexpr std::string_view SessionTokenHeader = "X-Fern-Session-Token";
    // By common convention this header names the method that is meant when the HTTP request itself
    // uses another one.
    static constexpr std::string_view MethodOverrideHeader = "X-Http-Method-Override";
    static constexpr std::string_view ContentTypeHeader = "Content-Type";

    // One query parameter: the escaped key in the first slot, the escaped value in the second.
    static constexpr std::string_view QueryPairFormat = "{}={}";

    // Reply keys.
    static constexpr std::string_view ServerTimeKey = "unixTime";
    static constexpr std::string_view ServerTimeTextKey = "iso";
    static constexpr std::string_view ResultKey = "result";

    // Batches.
    static constexpr std::string_view BatchKey = "requests";
    static constexpr std::string_view BatchMethodKey = "method";
    static constexpr std::string_view BatchSessionKey = "sessionToken";
    static constexpr std::string_view BatchPathKey = "path";
    static constexpr std::string_view BatchBodyKey = "body";
    // Starts at the root and includes the "/1/" part, unlike CollectionPathPrefix, which is
    // relative to the base address.
    static constexpr std::string_view BatchPathPrefix = "/1/records/";

    // The status line reduced to its number: "HTTP/1.1 404 Not Found" -> "404".
    static constexpr std::string_view StatusPattern = R"(^HTTP/\S+\s+(\d{3})\b.*$)";
    // The pattern is anchored at both ends, so the whole line gives way to its first group. The
    // reason phrase may be absent: "HTTP/2 200" gives "200".
    static constexpr std::string_view StatusReplacement = "$1";

    // Messages.
    static constexpr std::string_view BadCollectionMessage = "Not a collection the service reserves: ";
    static constexpr std::string_view MissingTokenMessage =
        "The user's session token is needed for this request.";
    static constexpr std::string_view SignUpFieldsMessage = "A new user needs a user name and a password.";
    // The fault of BuildHeaders, reported before anything is sent.
    static constexpr std::string_view MissingCredentialsMessage = "The client has no application id or key.";
    static constexpr std::string_view MissingClientMessage =
        "No web-service client to send the request through.";
    // Messages that end in a colon and a space leave room for the detail that belongs after them;
    // those that end in a full stop are complete.
    static constexpr std::string_view BadAddressMessage = "Only http and https addresses are sent: ";
    // The fault of a ServiceFileCall whose payload is not a reference, or is a null one.
    static constexpr std::string_view BadPayloadMessage =
        "The request's payload is not of the kind it needs.";
    static constexpr std::string_view DuplicateArgumentMessage = "An argument is named twice: ";
    static constexpr std::string_view NestedReplyMessage = "The reply does not hold a nested result.";
    static constexpr std::string_view NotJsonMessage = "The reply is not the JSON the request expects: ";
    // Joins a transport error to the reply text: "timed out" and "busy" become "timed out: busy".
    static constexpr std::string_view ReplyErrorSeparator = ": ";
    // Stands for the cut-out middle of a long reply. It adds five characters, so a shortened reply
    // is 405 characters long.
    static constexpr std::string_view ReplyLogSeparator = " ... ";
    static constexpr std::string_view HeaderReplacedPrefix = "Header replaced: ";
    static constexpr std::string_view UnreadableStatusLog = "Status line not understood, read as 200: ";

    // Log line prefixes.
    static constexpr std::string_view DispatchLogPrefix = "Request ";
    static constexpr std::string_view ReplyLogPrefix = "Reply: ";
    // Opens the line for every failure ServiceCallLog is given, including a fault found before the
    // request was sent; the suffix closes the bracket.
    static constexpr std::string_view ReplyErrorLogPrefix = "Reply error [";
    static constexpr std::string_view ReplyErrorLogSuffix = "]";
    static constexpr std::string_view TransportLogPrefix = "Transport reply: ";
    static constexpr std::string_view TransportErrorLogPrefix = " error: ";
};

}  // namespace fern::services
