// JSON text from the web service, read as each record kind of the client: reading never crashes or hangs,
// what a record writes is JSON again, and a record read back from its own text writes the same text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "services/web/field_reader.h"
#include "services/web/id_reply.h"
#include "services/web/record_c.h"
#include "services/web/reserved_record_a.h"
#include "services/web/reserved_record_b.h"
#include "services/web/service_date.h"
#include "services/web/service_dictionary.h"
#include "services/web/service_file_record.h"
#include "services/web/service_find_reply.h"
#include "services/web/service_function_reply.h"
#include "services/web/service_geo_point.h"
#include "services/web/service_pointer.h"
#include "services/web/service_record.h"
#include "services/web/service_response.h"
#include "services/web/service_serializer.h"
#include "services/web/service_user.h"
#include "services/web/single_text_reply.h"
#include "services/web/status_reply.h"
#include "services/web/tagged_text_record.h"
#include "services/web/two_key_text_record.h"

namespace {

using namespace fern::services;

// The address passed is that of the whole document, so T is read from the root of the input, not
// from a field inside it. Check takes an empty result as a normal refusal.
template <class T>
std::optional<T> ReadAs(const fern::platform::JsonNode& value) {
    return FieldReader::ConvertTo<T>(&value);
}

// Reads the value as T and checks what it writes; `stable`: a second read of that text writes it again.
template <class T>
void Check(const fern::platform::JsonNode& value, bool stable) {
    std::optional<T> record = ReadAs<T>(value);
    if (!record) return;
    const std::string plain = ServiceSerializer::Serialize(*record);
    // Both forms have to be JSON, but only the one with meta is read back and compared below.
    const std::string text = ServiceSerializer::SerializeWithMeta(*record);
    std::optional<fern::platform::JsonNode> again = ServiceSerializer::Deserialize(text);
    // The reread below dereferences `again` without another test, so it counts on Broken not
    // returning.
    if (!again || !ServiceSerializer::Deserialize(plain))
        fern::fuzz::Broken("a record wrote text that is not JSON");
    if (!stable) return;
    std::optional<T> reread = ReadAs<T>(*again);
    // The two written texts are compared with each other, not with the input, whose spacing, for
    // one, need not survive the first read. Comparing text also spares T an equality operator.
    if (!reread || ServiceSerializer::SerializeWithMeta(*reread) != text) {
        fern::fuzz::Broken("a record read back from its own text writes another text");
    }
}

}  // namespace

// libFuzzer calls this once before the first input, so the log setting holds for the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fern::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::optional<fern::platform::JsonNode> value =
        ServiceSerializer::Deserialize(fern::fuzz::AsText(data, size));
    // Zero is libFuzzer's ordinary result, so text that is not JSON may still join the corpus and
    // be mutated further.
    if (!value) return 0;
    Check<ServiceRecord>(*value, true);
    Check<ServiceUser>(*value, true);
    Check<ReservedRecordA>(*value, true);
    Check<ReservedRecordB>(*value, true);
    Check<RecordC>(*value, true);
    Check<TaggedTextRecord>(*value, true);
    Check<IdReply>(*value, true);
    Check<SingleTextReply>(*value, true);
    Check<ServiceResponse>(*value, true);
    Check<ServiceDictionary>(*value, true);
    Check<ServiceFindReply<RecordC>>(*value, true);
    Check<ServiceDate>(*value, true);
    Check<ServiceGeoPoint>(*value, true);
    Check<ServiceFileRecord>(*value, true);
    Check<ServicePointer<ServiceUser>>(*value, true);
    // From here on the kinds are held to the weaker rule: what they write must be JSON, but no
    // second read is compared.
    Check<StatusReply>(*value, false);
    Check<TwoKeyTextRecord>(*value, false);
    Check<ServiceFunctionReply<RecordC>>(*value, false);
    Check<ServiceFunctionReply<std::vector<RecordC>>>(*value, false);
    return 0;
}
