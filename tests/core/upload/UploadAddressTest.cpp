// The site's address as the user types it: what reaches the server (host,
// port, user, folder) and the addresses of the files under it.
#include <gtest/gtest.h>

#include <string_view>

#include "upload/UploadAddress.h"

namespace zav {
namespace {

TEST(UploadAddress, HostPortUserAndFolderAreTakenApart) {
    const auto sftp = ParseUploadAddress("sftp://an%40ne:p%3Ass%@[::1]:2222/www/r%C3%A9sultats");
    ASSERT_TRUE(sftp);
    EXPECT_EQ(sftp->protocol, UploadProtocol::Sftp);
    EXPECT_EQ(sftp->host, "::1");
    EXPECT_EQ(sftp->port, 2222);
    EXPECT_EQ(sftp->user, "an@ne");
    EXPECT_EQ(sftp->password, "p:ss%");  // a "%" without two hex digits is itself
    EXPECT_EQ(sftp->path, "/www/résultats/");
    EXPECT_EQ(sftp->folderUrl, "sftp://[::1]:2222/www/r%C3%A9sultats/");

    const auto webDav = ParseUploadAddress("https://example.org");
    ASSERT_TRUE(webDav);
    EXPECT_EQ(webDav->protocol, UploadProtocol::WebDav);
    EXPECT_EQ(webDav->port, 0);
    EXPECT_EQ(webDav->path, "/");
    EXPECT_EQ(ParseUploadAddress("ftps://h:990/")->protocol, UploadProtocol::Ftps);
    EXPECT_EQ(ParseUploadAddress("ftp://h:65535/")->port, 65535);
    // A "%" ending the address is itself, whatever follows it in memory.
    const std::string_view cut = std::string_view("ftp://h/a%4142").substr(0, 11);
    EXPECT_EQ(ParseUploadAddress(cut)->path, "/a%4/");
}

TEST(UploadAddress, AnAddressNoServerCouldHaveIsRefused) {
    for (const char* url :
         {"", "mailto:a@b", "sftp://", "sftp:///www", "sftp://h:70000/", "sftp://h:99999999999/",
          "sftp://h:22a/", "sftp://[::1/", "https://h/page?x=1", "https://h/#top",
          // S3 has no port in the bucket and no capital, "_" or edge "-" in its name.
          "s3://results:9000/", "s3://Results/", "s3://my_results/", "s3://-results/", "s3://ab/"})
        EXPECT_FALSE(ParseUploadAddress(url)) << url;
}

// Path-style: the bucket and the prefix follow the endpoint, escaped.
TEST(UploadAddress, S3BucketIsAddressedOnItsEndpoint) {
    const auto bucket = ParseUploadAddress("s3://results.2026/r%C3%A9sultats/live");
    ASSERT_TRUE(bucket);
    EXPECT_EQ(bucket->protocol, UploadProtocol::S3);
    const auto stored = OnS3Service(*bucket, {"http://127.0.0.1:9000/", "eu-west-1"});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->bucketUrl, "http://127.0.0.1:9000/results.2026");
    EXPECT_EQ(AddressUnder(*stored, "Arena 1/a.html"),
              "http://127.0.0.1:9000/results.2026/r%C3%A9sultats/live/Arena%201/a.html");
    EXPECT_EQ(stored->region, "eu-west-1");
    const auto amazon = OnS3Service(*ParseUploadAddress("s3://results"), {"", ""});
    ASSERT_TRUE(amazon);
    EXPECT_EQ(amazon->folderUrl, "https://s3.us-east-1.amazonaws.com/results/");
    // Keys belong in the signature, never in an endpoint; a region is a word.
    for (const S3Service& service : std::initializer_list<S3Service>{{"ftp://h", "x"},
                                                                     {"http://key:secret@h", "x"},
                                                                     {"s3://results", "x"},
                                                                     {"http://h", "eu west"},
                                                                     {"http://h", "eu/../west"}})
        EXPECT_FALSE(OnS3Service(*bucket, service)) << service.endpoint << " " << service.region;
}

TEST(UploadAddress, FilesAndArenaFoldersUnderTheSite) {
    const UploadAddress site = *ParseUploadAddress("ftp://h/www/");
    EXPECT_EQ(AddressUnder(site, "Arena 1/index #2.html"),
              "ftp://h/www/Arena%201/index%20%232.html");
    const UploadAddress arena = FolderUnder(site, "Arena 1");
    EXPECT_EQ(arena.path, "/www/Arena 1/");
    EXPECT_EQ(AddressUnder(arena, "p.html"), "ftp://h/www/Arena%201/p.html");
    EXPECT_EQ(ArenaFolderName(" ..Ring/B\\C\t "), "Ring-B-C-");
}

// Whatever the arena's name, its folder is one folder under the site's: never
// the site's own (its index of arenas), the one above, or a hidden one.
TEST(UploadAddress, NoArenaNameLeavesItsFolder) {
    for (const char* arena : {".", "..", " .. ", "...", ". .", "../..", "..\\..", "/", "\x01..",
                              "..\x7f", " ./.", ".hidden", "a/../../b"}) {
        const std::string folder = ArenaFolderName(arena);
        EXPECT_FALSE(folder.empty()) << arena;
        EXPECT_NE(folder.front(), '.') << arena;
        EXPECT_NE(folder.front(), ' ') << arena;
        EXPECT_EQ(folder.find_first_of("/\\"), std::string::npos) << arena;
        for (const char c : folder) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << arena;
        EXPECT_NE(folder.find_first_not_of('.'), std::string::npos) << arena;
    }
    EXPECT_EQ(ArenaFolderName(" .. "), "--");
    // Blanks are no name: the publication goes into the site's folder.
    EXPECT_EQ(ArenaFolderName("   "), "");
    EXPECT_EQ(ArenaFolderName(""), "");
}

// An address that is printed, shown or stored keeps its user and loses its
// password, even one that does not parse or whose password holds "@" or "/".
TEST(UploadAddress, PasswordLeavesTheAddressAndTheMessages) {
    EXPECT_EQ(AddressWithoutPassword("sftp://scorer:s3cret@host/www/"), "sftp://scorer@host/www/");
    EXPECT_EQ(AddressWithoutPassword("ftp://an%40ne:p@ss@[::1]:21/a@b"),
              "ftp://an%40ne@[::1]:21/a@b");
    EXPECT_EQ(AddressWithoutPassword("https://:only@h/"), "https://@h/");
    for (const char* kept : {"sftp://scorer@host:2222/www/", "https://h/dav/",
                             "http://h:8080/a:b@c/", "www.example.org/x", ""})
        EXPECT_EQ(AddressWithoutPassword(kept), kept);
    // Unusable, yet shown in the message that says so.
    EXPECT_EQ(AddressWithoutPassword("sftp://scorer:pa/ss@host/"), "sftp://scorer@host/");
    EXPECT_EQ(AddressWithoutPassword("ftp://u:secret@/"), "ftp://u@/");
    EXPECT_EQ(AddressWithoutPassword("sftp://u:secret@h:x/"), "sftp://u@h:x/");
    EXPECT_EQ(AddressWithoutPassword("--upload=https://u:secret@h/?q"), "--upload=https://u@h/?q");
    EXPECT_EQ(WithoutPassword("login p@ss refused (p%40ss)", "p@ss"), "login *** refused (***)");
    EXPECT_EQ(WithoutPassword("HTTP 401", ""), "HTTP 401");
}

}  // namespace
}  // namespace zav
