#pragma once

#include <optional>
#include <string>

#include "common/Records.h"
#include "core/Document.h"

// The score file, and the page-setup file, which is its opening records alone.
namespace zentrova {

constexpr const char* DocumentExtension = ".VOS";

// Nothing for a file that is cut short or whose characters are not those of a score. Page and playback values that
// cannot be worked with are put right.
std::optional<Document> DecodeDocument(const Bytes& content);
Bytes EncodeDocument(const Document& document);
// The title alone; empty when it cannot be read.
std::string DecodeDocName(const Bytes& content);

std::optional<PageSetup> DecodePageSetup(const Bytes& content);
Bytes EncodePageSetup(const PageSetup& setup);

// The file forms that the parameter files use too. A character's sign count is read as it stands.
AttachedSign ReadSign(RecordReader& reader);
void WriteSign(RecordWriter& writer, const AttachedSign& sign);
ScoreChar ReadChar(RecordReader& reader);
void WriteChar(RecordWriter& writer, const ScoreChar& character);
bool IsSound(const ScoreChar& character);

}  // namespace zentrova
