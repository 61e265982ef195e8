#include "cleaner/ai_model_stores.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/fixture_text.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;
using Texts = std::vector<std::string>;

std::string fixture(const std::string& name) { return testing::fixture_text("cleaner/" + name); }

Texts describe(const std::vector<JunkItem>& items) { return testing::label_texts(items); }

TEST(OllamaParsers, ManifestSizes) {
  EXPECT_EQ(ollama_manifest_size(fixture("ollama_manifest.json")), 485u + 4661211424u + 12403u);
  const std::vector<std::pair<std::string, std::optional<std::uint64_t>>> cases{
      {R"({"layers":[{"size":5}]})", 5},
      {R"({"config":{"size":-1},"layers":[{"size":5}]})", 5},
      {R"({"config":{"size":3}})", std::nullopt},
      {R"({"layers":[{"size":5},{"digest":"x"}]})", std::nullopt},
      {R"({"layers":[{"size":-5}]})", std::nullopt},
      {R"({"layers":[{"size":0}]})", std::nullopt},
      {R"({"layers":[]})", std::nullopt},
      {"not json", std::nullopt},
  };
  for (const auto& [json, size] : cases) EXPECT_EQ(ollama_manifest_size(json), size) << json;
}

TEST(OllamaParsers, ModelNamesAndListings) {
  EXPECT_EQ(ollama_model_name("registry.ollama.ai", "library", "llama3", "latest"),
            "llama3:latest");
  EXPECT_EQ(ollama_model_name("registry.ollama.ai", "someone", "mymodel", "7b"),
            "someone/mymodel:7b");
  EXPECT_EQ(ollama_model_name("hf.co", "org", "model", "q4"), "hf.co/org/model:q4");
  EXPECT_EQ(normalize_ollama_name("llama3"), "llama3:latest");
  EXPECT_EQ(normalize_ollama_name("host:5000/ns/model"), "host:5000/ns/model:latest");
  EXPECT_TRUE(ollama_names_contain({"llama3"}, "llama3:latest"));
  EXPECT_FALSE(ollama_names_contain({"llama3:8b"}, "llama3:latest"));
  EXPECT_EQ(parse_ollama_listing(fixture("ollama_list.txt")),
            (Texts{"llama3:latest", "someone/mymodel:7b"}));
  EXPECT_EQ(parse_ollama_listing("Error: could not connect\n"), std::nullopt);
  EXPECT_EQ(parse_ollama_listing("name id\r\n\r\n  a b\r\n"), (Texts{"a"}));
}

class AiStores : public ::testing::Test {
 protected:
  testing::ScanFixture f;
  OllamaCliProbe probe{std::nullopt, {}, true};
  int probes = 0;
  HostPlatform platform = HostPlatform::MacOS;

  std::vector<JunkItem> scan(std::int64_t cutoffSeconds = days_ago(0.5)) {
    return scan_ai_model_stores(AiStoresContext{FileTime{cutoffSeconds, 0}, user_folders(f.home()),
                                                f.environment().env, f.root(),
                                                [this] {
                                                  ++probes;
                                                  return probe;
                                                },
                                                platform});
  }
  fs::path manifest(const std::string& relative, const std::string& json, std::int64_t mtime) {
    const auto path = f.temp().write("home/.ollama/models/manifests/" + relative, json);
    testing::set_mtime(path, mtime);
    return path;
  }
};

TEST_F(AiStores, OllamaModelsCarryTheirRemovalCommand) {
  const auto path = manifest("registry.ollama.ai/library/llama3/latest",
                             R"({"layers":[{"size":40}]})", days_ago(3));
  manifest("registry.ollama.ai/someone/mymodel/7b", R"({"layers":[{"size":10}]})", days_ago(3));
  manifest("registry.ollama.ai/library/fresh/latest", R"({"layers":[{"size":10}]})", days_ago(0));
  manifest("registry.ollama.ai/library/nosize/latest", R"({"layers":[{}]})", days_ago(3));
  manifest("registry.ollama.ai/library/toodeep/x/y", R"({"layers":[{"size":10}]})", days_ago(3));
  f.file(".ollama/models/blobs/sha256-abc-partial", 7, days_ago(2));
  f.file(".ollama/models/blobs/sha256-def", 7, days_ago(2));
  auto items = scan();
  EXPECT_EQ(describe(items),
            (Texts{"modelDownloadIncomplete|Ollama", "aiModel|Ollama|llama3:latest",
                   "aiModel|Ollama|someone/mymodel:7b"}));
  EXPECT_EQ(items[0].risk, kRiskSafe);
  EXPECT_EQ(items[1].path, path);
  EXPECT_EQ(items[1].risk, kRiskCaution);
  EXPECT_EQ(
      items[1].toolCommand,
      (ToolCommand{
          "ollama", "rm", {"llama3:latest"}, (f.home() / ".ollama/models/blobs").string(), 40}));

  probe = {Texts{"llama3", "someone/mymodel:7b"}, Texts{"someone/mymodel:7b"}, true};
  EXPECT_EQ(describe(scan()),
            (Texts{"modelDownloadIncomplete|Ollama", "aiModel|Ollama|llama3:latest"}));
  probe = {std::nullopt, {}, false};
  items = scan();
  EXPECT_EQ(describe({items[1]}), (Texts{"ollamaModelNoCli|llama3:latest"}));
  EXPECT_TRUE(items[1].toolCommand);
}

TEST_F(AiStores, TheProbeRunsOnlyWhenAManifestWasFound) {
  f.file(".ollama/models/blobs/x-partial", 7, days_ago(2));
  scan();
  EXPECT_EQ(probes, 0);
}

TEST_F(AiStores, OllamaModelsFolderVariableMustBeAbsolute) {
  f.temp().write("home/store/manifests/registry.ollama.ai/library/a/latest",
                 R"({"layers":[{"size":4}]})");
  testing::set_mtime(f.home() / "store/manifests/registry.ollama.ai/library/a/latest", days_ago(2));
  f.setVariable("OLLAMA_MODELS", "store");
  EXPECT_TRUE(scan().empty());
  f.setVariable("OLLAMA_MODELS", (f.home() / "store").string());
  EXPECT_EQ(describe(scan()), (Texts{"aiModel|Ollama|a:latest"}));
}

TEST_F(AiStores, HuggingFaceRepositoriesByKind) {
  const std::string hub = ".cache/huggingface/hub/";
  f.file(hub + "models--gpt2/blobs/abc", 10, days_ago(3));
  f.file(hub + "models--gpt2/blobs/def.incomplete", 4, days_ago(3));
  f.file(hub + "datasets--org--set/blobs/abc", 10, days_ago(3));
  f.file(hub + "spaces--org--demo/blobs/abc", 10, days_ago(3));
  f.file(hub + "models--fresh/blobs/abc", 10, days_ago(0));
  f.file(hub + "other--x/blobs/abc", 10, days_ago(3));
  f.file(hub + "version.txt", 1, days_ago(3));
  f.file(hub + "nodashes/x", 1, days_ago(3));
  EXPECT_EQ(describe(scan()), (Texts{"modelDownloadIncomplete|Hugging Face", "hfDataset|org/set",
                                     "aiModel|Hugging Face|gpt2", "hfSpace|org/demo"}));
  f.setVariable("HF_HOME", (f.home() / "hf").string());
  f.file("hf/hub/models--org--m/x", 10, days_ago(3));
  EXPECT_EQ(describe(scan()), (Texts{"aiModel|Hugging Face|org/m"}));
}

TEST_F(AiStores, LmStudioJanAndGpt4All) {
  f.file(".lmstudio/models/pub/model-a/m.gguf", 10, days_ago(3));
  f.file(".cache/lm-studio/models/pub2/model-b/m.gguf", 10, days_ago(3));
  f.temp().write("home/.lmstudio-home-pointer", "  relative/path \n");
  const std::string jan = "Library/Application Support/Jan/data/";
  f.file(jan + "models/llama/a/b/m.GGUF", 10, days_ago(3));
  f.file(jan + "models/binonly/m.bin", 10, days_ago(3));
  f.file(jan + "models/deep/a/b/c/m.gguf", 10, days_ago(3));
  f.file("jan/llamacpp/models/qwen/q.gguf", 10, days_ago(3));
  const std::string gpt = "Library/Application Support/nomic.ai/GPT4All/";
  f.file(gpt + "incomplete-model.gguf", 5, days_ago(3));
  f.file(gpt + "Model.GGUF", 10, days_ago(3));
  f.file(gpt + "old.bin", 10, days_ago(3));
  f.file(gpt + "settings.ini", 10, days_ago(3));
  EXPECT_EQ(describe(scan()),
            (Texts{"modelDownloadIncomplete|GPT4All", "aiModel|LM Studio|pub/model-a",
                   "aiModel|LM Studio|pub2/model-b", "aiModel|Jan|llama", "aiModel|Jan|qwen",
                   "aiModel|GPT4All|Model.GGUF", "aiModel|GPT4All|old.bin"}));
  f.temp().write("home/.lmstudio-home-pointer", (f.home() / "lms").string() + "\n");
  f.file("lms/models/p/m/x.gguf", 10, days_ago(3));
  EXPECT_EQ(describe(scan())[1], "aiModel|LM Studio|p/m");
}

TEST_F(AiStores, TheCutoffIsStrict) {
  const auto cutoff = days_ago(1);
  f.file(".cache/huggingface/hub/models--a/x", 10, cutoff);
  EXPECT_TRUE(scan(cutoff).empty());
  EXPECT_EQ(scan(cutoff + 1).size(), 1u);
}

TEST_F(AiStores, LinuxLooksInTheSystemOllamaStoreToo) {
  platform = HostPlatform::Linux;
  f.file("/usr/share/ollama/.ollama/models/blobs/x-partial", 3, days_ago(2));
  f.file(".local/share/nomic.ai/GPT4All/a.gguf", 3, days_ago(2));
  EXPECT_EQ(describe(scan()), (Texts{"modelDownloadIncomplete|Ollama", "aiModel|GPT4All|a.gguf"}));
}

}  // namespace
}  // namespace zt::cleaner

namespace zt::cleaner {
namespace {

TEST(OllamaProbe, MissingProgramOrUnreachableServerGivesNoListing) {
  testing::ScanFixture f;
  f.setVariable("PATH", (f.home() / "bin").string());
  int runs = 0;
  f.environment().runTool = [&](auto&&...) -> WatchdogOutcome {
    ++runs;
    return WatchdogOutput{"NAME\nx\n", "", true, 0};
  };
  auto probe = probe_ollama_cli(f.environment());
  EXPECT_FALSE(probe.programFound);
  EXPECT_FALSE(probe.listed);
  f.temp().write("home/bin/ollama", "#!/bin/sh\n", true);
  f.setVariable("OLLAMA_HOST", "127.0.0.1:1");  // nothing listens there
  probe = probe_ollama_cli(f.environment());
  EXPECT_TRUE(probe.programFound);
  EXPECT_FALSE(probe.listed);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace zt::cleaner
