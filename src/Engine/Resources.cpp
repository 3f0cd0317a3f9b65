/*
 * Loads assets on request and keeps one cache per asset type for the run. Each loader hands Cached
 * a path, a file ending and a reading function; Cached looks in the map, then for the file, and
 * only then reads. Callers share the cached asset as const.
 */
#include "Engine/Resources.h"

#include "Engine/Application.h"
#include "Engine/FileSystem.h"
#include "Engine/Log.h"
#include "Engine/RunLocal.h"
#include "Engine/SceneObject.h"
#include "Engine/Ui/Sprite.h"
#include "Engine/Ui/TemplateReader.h"

#include <map>

namespace Qavo::Resources {
namespace {

template <class Asset>
struct Cache {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> ByPath;
};

/// `load` gets the file's name. What it gives is kept for the run.
template <class Asset, class Load>
std::shared_ptr<const Asset> Cached(std::string_view path, std::string_view ending, const Load& load) {
    auto& cache = RunLocal<Cache<Asset>>().ByPath;
    if (const auto found = cache.find(path); found != cache.end())
        return found->second;
    const std::string file = std::string(path).append(ending);
    // A missing file leaves no entry in the cache, so the next request looks for it again. The
    // same holds for a load that throws below, which is logged on each attempt.
    if (!App().Outside().AssetFiles.Exists(file))
        return nullptr;
    try {
        return cache.emplace(path, load(file)).first->second;
    } catch (const std::runtime_error& error) {
        Log::Error(std::string("[Resources] ") + error.what());
        return nullptr;
    }
}

} // namespace

const SceneObject* LoadTemplate(std::string_view path) {
    // The plain pointer stays valid for the run because the cache keeps its shared_ptr.
    return Cached<SceneObject>(path, ".xml", ReadTemplate).get();
}

std::shared_ptr<const Sprite> LoadSprite(std::string_view path) {
    return Cached<Sprite>(path, ".svg", Sprite::Read);
}

std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path) {
    return Cached<AudioClip>(path, ".ogg", [](const std::string& file) {
        return std::make_shared<AudioClip>(AudioClip{App().Outside().AssetFiles.Read(file)});
    });
}

std::vector<std::string> ListXml(const std::string& folder) {
    // These names keep their ending, unlike the paths that the loaders above take.
    std::vector<std::string> files = App().Outside().AssetFiles.ListMatching(folder, "*.xml");
    for (std::string& file : files)
        file.insert(0, folder + '/');
    return files;
}

} // namespace Qavo::Resources
