/*
 * Copies an object by writing it to an in-memory JSON document and reading that twice, first into
 * the trial, then into the destination.
 */
#include "platform/runtime/serialization/deep_copy.h"

#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::runtime::deep_copy_detail {

ReadResult Copy(Visitable source, Visitable trial, Visitable destination,
                const SerializationContext& context) {
    // Declared outside the writer's scope because both readers use it after the writer is gone.
    SharedAssets shared;
    Json document;
    {
        JsonWriter writer(document, context, &shared);
        source.visit(source.object, writer);
        // A failed write returns before either the trial or the destination is touched.
        if (writer.Failed()) return {false, writer.Error()};
    }
    const JsonReadOptions options{context, {}, {}, &shared};
    {
        // A failed read leaves the destination as it was: the trial takes the errors first.
        JsonReader reader(document, options);
        trial.visit(trial.object, reader);
        if (reader.Failed()) return reader.Result();
    }
    JsonReader reader(document, options);
    destination.visit(destination.object, reader);
    return reader.Result();
}

}  // namespace riposte::runtime::deep_copy_detail
