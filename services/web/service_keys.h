/*
 * Collects the literal texts shared by the client's readers, writers and log lines as string views
 * in one struct without state. Records such as the geo point read and write a field by the same
 * constant, so a new spelling changes both sides at once, and has to agree with the service. Some
 * constants have equal texts for different records; pick by meaning, not by spelling. Being views,
 * they need a std::string around them before they can be joined with +.
 */
#pragma once

#include <string_view>

namespace fern::services {

// The fixed texts of the web-service client: JSON keys, type tags, operators, parameters and messages agreed
// with the data service, and the texts of the client's log lines.
struct ServiceKeys {
    // Where the service lives and which client this is.
    static constexpr std::string_view BaseUrl = "https://api.fernhollow.example/1/";
    static constexpr std::string_view ClientVersion = "1.0.0.0";

    // Log line prefixes.
    static constexpr std::string_view TracePrefix = "[trace] ";
    // The prefixes bring their own closing space, so the message follows directly: "[info] " and
    // "ready" give "[info] ready".
    static constexpr std::string_view InfoPrefix = "[info] ";
    static constexpr std::string_view WarnPrefix = "[warn] ";
    static constexpr std::string_view ErrorPrefix = "[error] ";
    // What stands in a log line for a secret.
    static constexpr std::string_view MaskedSecret = "***";

    // Record base and pointers.
    static constexpr std::string_view PointerIdKey = "objectId";
    static constexpr std::string_view MetaKeyA = "createdAt";
    static constexpr std::string_view MetaKeyB = "updatedAt";
    // The capitals belong to the key: JSON names are case-sensitive, so "acl" would be another
    // field.
    static constexpr std::string_view AccessKey = "ACL";
    // Marks a JSON object as a special value. Geo points and files put their tag here before their
    // own fields; their ReadFrom does not check it.
    static constexpr std::string_view TypeKey = "__type";
    static constexpr std::string_view ClassNameKey = "className";
    static constexpr std::string_view PointerTypeTag = "Pointer";

    // Collections the service reserves for itself; their names begin with the reserved marker.
    static constexpr std::string_view ReservedMarker = "_";
    // Each reserved name spells the marker out, so a new ReservedMarker would have to be repeated
    // in the names.
    static constexpr std::string_view ReservedCollectionA = "_Installation";
    static constexpr std::string_view UserCollection = "_User";
    static constexpr std::string_view ReservedCollectionB = "_Role";

    // Users.
    static constexpr std::string_view UserNameKey = "username";
    // The value under this key is a secret; a log line shows MaskedSecret in its place.
    static constexpr std::string_view PasswordKey = "password";
    static constexpr std::string_view UserFlagKey = "emailVerified";
    static constexpr std::string_view ContactKey = "email";
    static constexpr std::string_view SessionTokenKey = "sessionToken";

    // ReservedRecordA (devices) and ReservedRecordB (roles).
    static constexpr std::string_view BadgeKey = "badge";
    static constexpr std::string_view ChannelsKey = "channels";
    static constexpr std::string_view DeviceTypeKey = "deviceType";
    static constexpr std::string_view DeviceTokenKey = "deviceToken";
    static constexpr std::string_view InstallationIdKey = "installationId";
    static constexpr std::string_view AppNameKey = "appName";
    static constexpr std::string_view AppVersionKey = "appVersion";
    static constexpr std::string_view TimeZoneKey = "timeZone";
    static constexpr std::string_view RoleNameKey = "name";
    static constexpr std::string_view RoleUsersKey = "users";
    static constexpr std::string_view RoleRolesKey = "roles";

    // Reply records and request payloads.
    static constexpr std::string_view SingleTextKey = "url";
    static constexpr std::string_view StatusKey = "status";
    static constexpr std::string_view StatusMessageKey = "message";
    static constexpr std::string_view StatusSuccessKey = "success";
    static constexpr std::string_view StatusCodeKey = "code";
    static constexpr std::string_view StatusDetailKey = "detail";
    // This and StatusDetailText are joining signs for a message, not keys.
    static constexpr std::string_view StatusCodeText = ": ";
    static constexpr std::string_view StatusDetailText = ".";
    static constexpr std::string_view TargetDataKey = "data";
    static constexpr std::string_view TargetPushTimeKey = "push_time";
    static constexpr std::string_view TargetExpiryKey = "expiration_time";
    static constexpr std::string_view TargetIntervalKey = "expiration_interval";
    static constexpr std::string_view NumericKindKey = "kind";
    static constexpr std::string_view NumericDataKey = "data";
    static constexpr std::string_view NumericFirstKey = "a";
    static constexpr std::string_view NumericSecondKey = "b";
    static constexpr std::string_view NumericThirdKey = "c";
    static constexpr std::string_view NumericFourthKey = "d";
    static constexpr std::string_view NumericScaleKey = "scale";
    static constexpr std::string_view NumericStepKey = "step";

    // Field operations.
    static constexpr std::string_view OperationKey = "__op";
    static constexpr std::string_view AmountKey = "amount";
    static constexpr std::string_view OperationValueKey = "objects";
    // The operation names are values for "__op", not keys; "Add" and "AddUnique" are told apart by
    // the exact text.
    static constexpr std::string_view IncrementOpName = "Increment";
    static constexpr std::string_view DeleteOpName = "Delete";
    static constexpr std::string_view OperationNameA = "Add";
    static constexpr std::string_view OperationNameB = "AddUnique";
    static constexpr std::string_view OperationNameC = "Remove";
    static constexpr std::string_view OperationNameD = "AddRelation";
    static constexpr std::string_view OperationNameE = "RemoveRelation";

    // Tagged values.
    static constexpr std::string_view DateTypeTag = "Date";
    // Holds the date as text. DateFormat ends it in three millisecond digits and a Z, so 3:04:05
    // and 6 ms ends in T03:04:05.006Z.
    static constexpr std::string_view DateValueKey = "iso";
    static constexpr std::string_view GeoPointTypeTag = "GeoPoint";
    static constexpr std::string_view LatitudeKey = "latitude";
    static constexpr std::string_view LongitudeKey = "longitude";
    static constexpr std::string_view FileTypeTag = "File";
    // A file's id travels under "name", while its file name goes under FileNameKey. The id of a
    // pointer is PointerIdKey, "objectId", so the two must not be swapped.
    static constexpr std::string_view ObjectIdKey = "name";
    static constexpr std::string_view FileUrlKey = "url";
    static constexpr std::string_view FileNameKey = "fileName";
    // ServiceFileRecord::ToString sets the file name after it: "a.png" gives "file:a.png", and an
    // absent name gives "file:" alone.
    static constexpr std::string_view FileTextPrefix = "file:";
    static constexpr std::string_view EmptyReferenceText = "(no file)";

    // Access lists.
    static constexpr std::string_view ReadFlagKey = "read";
    static constexpr std::string_view WriteFlagKey = "write";
    // Has no space after the colon, so the role "editors" becomes "role:editors".
    static constexpr std::string_view RolePrefix = "role:";

    // Reply wrappers and extra records.
    static constexpr std::string_view CountKey = "count";
    // A find reply without a list writes nothing here, so no list and an empty list stay distinct.
    static constexpr std::string_view ResultsKey = "results";
    // The value is a text that itself holds JSON, so {"result":"[1,2]"} is parsed twice before it
    // is a list of two numbers. Text that cannot be parsed gives the error "Invalid reply:
    // result".
    static constexpr std::string_view FunctionResultKey = "result";
    static constexpr std::string_view RecordCNumberKey = "number";
    static constexpr std::string_view RecordCTextKey = "text";
    static constexpr std::string_view RecordCFlagKey = "flag";
    static constexpr std::string_view TaggedTextExtraKey = "extra";
    static constexpr std::string_view TwoKeyReadKey = "readText";
    static constexpr std::string_view TwoKeyWriteKey = "writeText";

    // Error replies.
    static constexpr std::string_view ErrorCodeKey = "code";
    static constexpr std::string_view ErrorMessageKey = "error";
    static constexpr std::string_view ErrorMessageKeyAlt = "message";
    // Goes around a code, with ErrorCodeClose: 101 reads " (code 101)", the leading space parting
    // it from the text before.
    static constexpr std::string_view ErrorCodeOpen = " (code ";
    static constexpr std::string_view ErrorCodeClose = ")";
    static constexpr std::string_view InvalidReplyPrefix = "Invalid reply: ";

    // Query parameters and operators.
    static constexpr std::string_view WhereKey = "where";
    static constexpr std::string_view TextParamKey = "include";
    static constexpr std::string_view SkipParamKey = "skip";
    static constexpr std::string_view LimitParamKey = "limit";
    static constexpr std::string_view KeysParamKey = "keys";
    static constexpr std::string_view OrderParamKey = "order";
    // The dollar sign sets an operator apart from a field name: {"score":{"$lt":10}} asks for
    // scores below 10, and "$lte" takes 10 as well.
    static constexpr std::string_view OperatorA = "$lt";
    static constexpr std::string_view OperatorB = "$lte";
    static constexpr std::string_view OperatorC = "$gt";
    static constexpr std::string_view OperatorD = "$gte";
    static constexpr std::string_view OperatorE = "$ne";
    static constexpr std::string_view ExistsOperator = "$exists";
    static constexpr std::string_view RegexOperator = "$regex";
    // Ties a regular expression to the start of the text: "^ab" finds "abc" but not "cab".
    static constexpr std::string_view PrefixAnchor = "^";
    static constexpr std::string_view InQueryOperator = "$inQuery";
    static constexpr std::string_view NotInQueryOperator = "$notInQuery";
    static constexpr std::string_view SelectOperator = "$select";
    static constexpr std::string_view DontSelectOperator = "$dontSelect";
    static constexpr std::string_view SelectQueryKey = "query";
    static constexpr std::string_view SelectKeyKey = "key";
    static constexpr std::string_view RelatedKeyKey = "relatedKey";
    static constexpr std::string_view NearOperator = "$nearSphere";
    static constexpr std::string_view MaxDistanceOperator = "$maxDistance";
    static constexpr std::string_view WithinOperator = "$within";
    static constexpr std::string_view BoxKey = "$box";
    static constexpr std::string_view ListOperatorA = "$in";
    static constexpr std::string_view ListOperatorB = "$anyOf";
    static constexpr std::string_view ListOperatorC = "$all";
    static constexpr std::string_view RelatedOperator = "$relatedTo";
    static constexpr std::string_view CombineOperatorA = "$or";
    static constexpr std::string_view CombineOperatorB = "$and";

    // Dates.
    static constexpr std::string_view DateFormat = "yyyy-MM-ddTHH:mm:ss.fffZ";

    // Log and error texts of the data layer.
    static constexpr std::string_view DuplicateKeyLog = "Replacing a field already put: ";
    static constexpr std::string_view ConvertFailedLog = "A reply value could not be converted.";
    static constexpr std::string_view ConvertFailedValueLog = "The value was: ";
    static constexpr std::string_view NumberLogPrefix = "Not a number, read as 0: ";
    // The prefix opens the quote and the suffix closes it: "No list under 'results'."
    static constexpr std::string_view MissingListPrefix = "No list under '";
    static constexpr std::string_view MissingListSuffix = "'.";
    static constexpr std::string_view CannotConvertPrefix = "Cannot convert the value to ";
    static constexpr std::string_view CannotConvertSuffix = ".";
    static constexpr std::string_view ValueTextSeparator = ": ";
    // The limit asked for goes between the two texts: 5000 gives "limit 5000 was cut to 1000."
    // Both texts spell out 1000, so a new cap means changing both.
    static constexpr std::string_view LimitLogPrefix = "A query returns at most 1000 records; limit ";
    static constexpr std::string_view LimitLogSuffix = " was cut to 1000.";
    // The slot takes the size in bytes. 10 MiB is 10 * 1024 * 1024 = 10485760 bytes.
    static constexpr std::string_view FileTooLargeMessage = "The file is larger than 10 MiB: {} bytes.";
    // GeoPointInRange adds the key and the refused value, so the line tells which coordinate kept
    // its old state.
    static constexpr std::string_view GeoRangeLog = "Coordinate out of range, not stored: ";
    static constexpr std::string_view DuplicateRecordValueLog =
        "The record holds a value of that name already: ";
    static constexpr std::string_view UnreadableFileLog = "The file could not be read: ";
    static constexpr std::string_view WriteDepthLog =
        "Records nested too deeply; the inner ones are left out.";
    // A whole sentence, with no separator for a value to follow.
    static constexpr std::string_view Base64Log = "Not Base64 text.";
};

}  // namespace fern::services
