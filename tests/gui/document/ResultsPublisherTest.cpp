// The upload that follows a save's publication, without a window: the
// password asked once per run when the desktop keeps none, and never written
// in the settings file.
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "document/ResultsPublisher.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// A store that keeps nothing, as on a desktop without a keyring.
class NoKeyring : public zav::SecretStore {
public:
    std::optional<std::string> Find(const std::string&) override { return std::nullopt; }
    bool Keep(const std::string&, const std::string&) override { return false; }
};

TEST(ResultsPublisherTest, PasswordIsAskedOncePerRunAndNeverWrittenInTheSettings) {
    zavtest::TempDir dir;
    const std::string site = "https://scorer@127.0.0.1:1/results/";
    const std::string ini = dir.File("ZAVscore.ini");
    zavtest::WriteFile(ini,
                       "[Publish]\nOn=1\nFolder=" + dir.File("www") + "\nUpload=" + site + "\n");
    zav::RecordingMessageSink messages;
    const zav::Reporter reporter(zav::Language::English, messages);
    NoKeyring keyring;
    std::vector<std::string> asked;
    zavgui::ResultsPublisher publisher(zav::Settings(ini), reporter,
                                       {&keyring,
                                        [&](const std::string& url) -> std::optional<std::string> {
                                            asked.push_back(url);
                                            return std::string("typed secret");
                                        },
                                        nullptr, dir.File("ssh")});
    const zav::PublishSource source{ZAV_EXAMPLES_DIR "/heat-4-teams.score", false};

    for (int save = 1; save <= 2; ++save) {
        publisher.AfterSave(source);
        while (publisher.UploadStatus().failedAttempts < save) std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(asked, std::vector<std::string>{site});
    // Nothing listens on port 1: the reason is the network's, not the login's.
    EXPECT_EQ(publisher.UploadStatus().failure.error, zav::UploadError::CannotConnect);
    EXPECT_EQ(zavtest::ReadFile(ini).find("secret"), std::string::npos);
    EXPECT_TRUE(messages.messages.empty());
}

class Keyring : public zav::SecretStore {
public:
    std::optional<std::string> Find(const std::string& site) override {
        const auto kept = passwords.find(site);
        return kept == passwords.end() ? std::nullopt : std::optional(kept->second);
    }
    bool Keep(const std::string& site, const std::string& password) override {
        passwords[site] = password;
        return true;
    }
    std::map<std::string, std::string> passwords;
};

// An older settings file held the password in the address: it moves to the
// desktop's store at the first upload, and the file keeps the address alone.
// Without a store it serves the run, unasked, and the file is left as it was.
TEST(ResultsPublisherTest, PasswordInAStoredAddressMovesToTheSecretStore) {
    zavtest::TempDir dir;
    const std::string site = "https://scorer@127.0.0.1:1/results/";
    const std::string ini = dir.File("ZAVscore.ini");
    const std::string old = "[Publish]\nOn=1\nFolder=" + dir.File("www") +
                            "\nUpload=https://scorer:old%40secret@127.0.0.1:1/results/\n";
    zav::RecordingMessageSink messages;
    const zav::Reporter reporter(zav::Language::English, messages);
    const zav::PublishSource source{ZAV_EXAMPLES_DIR "/heat-4-teams.score", false};
    int asked = 0;
    const auto ask = [&](const std::string&) -> std::optional<std::string> {
        ++asked;
        return std::nullopt;
    };
    // The settings file after one upload with `store`.
    const auto uploadWith = [&](zav::SecretStore& store) {
        zavtest::WriteFile(ini, old);
        zavgui::ResultsPublisher publisher(zav::Settings(ini), reporter,
                                           {&store, ask, nullptr, dir.File("ssh")});
        publisher.AfterSave(source);
        while (publisher.UploadStatus().failedAttempts < 1) std::this_thread::sleep_for(5ms);
        const std::string status =
            zav::StatusText(publisher.UploadStatus(), zav::Language::English);
        EXPECT_EQ(status.find("secret"), std::string::npos) << status;
        return zavtest::ReadFile(ini);
    };
    Keyring keyring;
    const std::string moved = uploadWith(keyring);
    EXPECT_EQ(keyring.passwords, (std::map<std::string, std::string>{{site, "old@secret"}}));
    EXPECT_EQ(moved.find("secret"), std::string::npos) << moved;
    EXPECT_NE(moved.find("Upload=" + site + "\n"), std::string::npos) << moved;
    NoKeyring none;
    EXPECT_EQ(uploadWith(none), old);
    EXPECT_EQ(asked, 0);
}

}  // namespace
