/*
 * Forwards the calls of LayoutDocuments to one process-wide store of kept documents, made at first
 * use with the limits the header sets.
 */
#include "layout/LayoutDocuments.h"

#include <nlohmann/json.hpp>

#include "platform/KeptDocuments.h"

namespace engine {

namespace {

KeptDocuments<LayoutJson>& cache() {
    // Initialised once even if threads race to the first call, and held by pointer, so that
    // process exit runs no destructor on it here.
    static KeptDocuments<LayoutJson>* kept =
        KeptDocuments<LayoutJson>::make(LayoutDocuments::kMaxEntries, LayoutDocuments::kMaxBytes);
    return *kept;
}

}  // namespace

LayoutDocuments::Read LayoutDocuments::read(const std::string& fullPath) { return cache().read(fullPath, nullptr); }

LayoutDocuments::Read LayoutDocuments::read(const std::string& fullPath, const struct stat& seen) {
    return cache().read(fullPath, &seen);
}

void LayoutDocuments::forget(const std::string& fullPath) { cache().forget(fullPath); }

void LayoutDocuments::clear() { cache().clear(); }

size_t LayoutDocuments::entries() { return cache().entries(); }

uint64_t LayoutDocuments::parses() { return cache().parses(); }

uint64_t LayoutDocuments::reads() { return cache().reads(); }

}  // namespace engine
