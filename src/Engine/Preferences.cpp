/*
 * Keeps string pairs in memory for the run and mirrors them to an XML file. The first call of any
 * function here loads the file through RunLocal; reads and changes then touch only the map until
 * Save writes it. Integers are stored as their decimal text.
 */
#include "Engine/Preferences.h"

#include "Engine/Application.h"
#include "Engine/FileSystem.h"
#include "Engine/Log.h"
#include "Engine/RunLocal.h"
#include "Engine/Strings.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <map>
#include <sstream>

namespace Qavo::Preferences {
namespace {

constexpr const char* FileName = "preferences.xml";

struct Store {
    // A missing or unreadable file leaves the store empty, since the loop below finds no entries
    // in an empty document. If a key occurs twice, the last entry wins.
    Store() {
        const FileSystem& files = App().Outside().DataFiles;
        pugi::xml_document document;
        try {
            if (files.Exists(FileName))
                document.load_string(files.Read(FileName).c_str());
        } catch (const FileError& error) {
            Log::Warning(fmt::format("[Preferences] {}", error.what()));
        }
        for (const pugi::xml_node entry : document.child("Preferences").children("Entry"))
            Values[entry.attribute("key").value()] = entry.attribute("value").value();
        OnDisk = Values;
    }

    std::map<std::string, std::string> Values;
    std::map<std::string, std::string> OnDisk;
};

} // namespace

bool HasKey(const std::string& key) {
    return RunLocal<Store>().Values.contains(key);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return HasKey(key) ? RunLocal<Store>().Values.at(key) : fallback;
}

// A missing key reads as empty text here; whenever ParseInt yields no value, the caller gets the
// fallback.
int GetInt(const std::string& key, int fallback) {
    return ParseInt(GetString(key)).value_or(fallback);
}

void SetString(const std::string& key, const std::string& value) {
    RunLocal<Store>().Values[key] = value;
}

void SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void DeleteKey(const std::string& key) {
    RunLocal<Store>().Values.erase(key);
}

void Save() {
    Store& store = RunLocal<Store>();
    // Compares contents and not a changed flag, so a value that was set and then set back costs no
    // write.
    if (store.Values == store.OnDisk)
        return;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Preferences");
    for (const auto& [key, value] : store.Values) {
        pugi::xml_node entry = root.append_child("Entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text);
    try {
        App().Outside().DataFiles.WriteAtomically(FileName, text.str());
        // Reached only when the write did not throw. After a failure OnDisk still differs from
        // Values, which is what makes the next Save write again.
        store.OnDisk = store.Values;
    } catch (const FileError& error) {
        Log::Error(fmt::format("[Preferences] {}", error.what()));
    }
}

} // namespace Qavo::Preferences
