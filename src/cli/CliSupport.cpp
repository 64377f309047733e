#include "CliSupport.h"

#include <cstdlib>

#include "paths/ProgramFiles.h"
#include "settings/Settings.h"
#include "texts/Texts.h"
#include "upload/UploadAddress.h"

namespace zavcli {

std::string ParsedArgs::Value(const std::string& option, const std::string& fallback) const {
    auto it = values.find(option);
    return it == values.end() || it->second.empty() ? fallback : it->second.back();
}

std::optional<ParsedArgs> ParseArgs(const std::vector<std::string>& args,
                                    const std::set<std::string>& valueOptions,
                                    const std::set<std::string>& flagOptions,
                                    std::string& problem) {
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            if (valueOptions.count(a)) {
                if (i + 1 >= args.size()) {
                    problem = "option " + a + " needs a value";
                    return std::nullopt;
                }
                parsed.values[a].push_back(args[++i]);
            } else if (flagOptions.count(a)) {
                parsed.flags.insert(a);
            } else {
                // "--upload=sftp://user:password@host/" may hold a password.
                problem = "unknown option " + zav::AddressWithoutPassword(a);
                return std::nullopt;
            }
        } else {
            parsed.positional.push_back(a);
        }
    }
    return parsed;
}

std::string SettingsPath(const ParsedArgs& parsed) {
    // --settings stands for ZAVSCORE_INI.
    const zav::Environment process = zav::ProcessEnvironment();
    const zav::Environment env = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "ZAVSCORE_INI" && parsed.Has("--settings")) return parsed.Value("--settings");
        return process(name);
    };
    return zav::SettingsFilePath(env, zav::ExecutableFolder());
}

std::optional<zav::Language> ResolveLanguage(const ParsedArgs& parsed) {
    // As the window: the settings' language, else the desktop's.
    if (!parsed.Has("--lang"))
        return zav::Settings(SettingsPath(parsed)).InterfaceLanguage(zav::ProcessEnvironment());
    return zav::LanguageOfCode(parsed.Value("--lang"));
}

std::optional<Invocation> ReadInvocation(const Command& command,
                                         const std::vector<std::string>& args, std::size_t files,
                                         const char* expects, std::set<std::string> valueOptions,
                                         const std::set<std::string>& flagOptions) {
    valueOptions.insert({"--lang", "--settings"});
    std::string problem;
    std::optional<ParsedArgs> parsed = ParseArgs(args, valueOptions, flagOptions, problem);
    if (!parsed) {
        UsageError(command, problem);
        return std::nullopt;
    }
    if (files == kOneOrMoreFiles ? parsed->positional.empty()
                                 : parsed->positional.size() != files) {
        UsageError(command, expects);
        return std::nullopt;
    }
    const std::optional<zav::Language> language = ResolveLanguage(*parsed);
    if (!language) {
        UsageError(command, "--lang takes FR, EN, IT or GE");
        return std::nullopt;
    }
    return Invocation{std::move(*parsed), *language, StderrMessageSink(false)};
}

int UsageError(const Command& command, const std::string& problem) {
    std::cerr << "zavscore-cli " << command.name << ": " << problem << "\nUsage: zavscore-cli "
              << command.name << ' ' << command.usage << '\n';
    return kExitUsage;
}

}  // namespace zavcli
