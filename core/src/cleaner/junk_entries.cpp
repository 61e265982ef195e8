// The junk scan's findings as bridge records.
#include "coded_text/coded_text.h"
#include "engines/cleaner_engine.h"
#include "zt_bridge/core_records.h"

namespace zt::cleaner {
namespace {

bridge::ToolCommandData to_tool_command_data(ToolCommand command) {
  return bridge::ToolCommandData{std::move(command.tool), std::move(command.action),
                                 std::move(command.targets), std::move(command.measuredPath),
                                 command.expectedBytes};
}

}  // namespace

std::vector<bridge::JunkFileEntry> to_junk_file_entries(std::vector<JunkItem> items) {
  std::vector<bridge::JunkFileEntry> entries;
  entries.reserve(items.size());
  for (auto& item : items) {
    bridge::JunkFileEntry entry;
    entry.path = item.path.native();
    entry.size = item.size;
    entry.modified = item.modified;
    entry.description = coded_text::english_text(item.label);
    entry.descriptionCode = std::string(item.label.code);
    entry.descriptionArgs = std::move(item.label.args);
    entry.risk = item.risk;
    entry.group = std::move(item.group);
    for (const auto& path : item.paths) entry.paths.push_back(path.native());
    if (item.toolCommand) entry.toolCommand = to_tool_command_data(std::move(*item.toolCommand));
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<bridge::JunkNoteEntry> to_junk_note_entries(std::vector<JunkNote> notes) {
  std::vector<bridge::JunkNoteEntry> entries;
  entries.reserve(notes.size());
  for (auto& note : notes) {
    auto text = coded_text::english_text(note.text);
    entries.push_back(bridge::JunkNoteEntry{std::move(text), std::string(note.text.code),
                                            std::move(note.text.args), note.bytes});
  }
  return entries;
}

}  // namespace zt::cleaner
