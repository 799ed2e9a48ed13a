/*
 * Checks the address helpers on example inputs: Uri parsing and printing, the transport chosen for
 * a server address, and page names with base, asset and WebSocket URLs. It also covers private IP
 * literals, whether a server counts as remote, and which URLs a remote server may ask to open.
 * Each table test streams its input as the failure message.
 */
#include <gtest/gtest.h>

#include "core/protocol/address.h"

using namespace dorvo;

TEST(Uri, SplitsTheParts) {
  // The scheme is lowercased but the host keeps its case. The userinfo stays in authority and in
  // toString, while host and port are split out.
  Uri u = Uri::parse("HTTP://user@Example.com:8550/app/x?q=1#top");
  EXPECT_EQ(u.scheme, "http");
  EXPECT_TRUE(u.hasAuthority);
  EXPECT_EQ(u.authority, "user@Example.com:8550");
  EXPECT_EQ(u.host, "Example.com");
  EXPECT_EQ(u.port, 8550);
  EXPECT_EQ(u.path, "/app/x");
  EXPECT_EQ(u.query, "q=1");
  EXPECT_EQ(u.fragment, "top");
  EXPECT_EQ(u.toString(), "http://user@Example.com:8550/app/x?q=1#top");

  // The brackets are stripped from an IPv6 host, and an address with no path gives an empty one.
  Uri v6 = Uri::parse("tcp://[::1]:9000");
  EXPECT_EQ(v6.host, "::1");
  EXPECT_EQ(v6.port, 9000);
  EXPECT_EQ(v6.path, "");

  // Without "://" the whole text is a path, colons included, and it prints back unchanged.
  Uri path = Uri::parse("dorvo.sock");
  EXPECT_EQ(path.scheme, "");
  EXPECT_FALSE(path.hasAuthority);
  EXPECT_EQ(path.path, "dorvo.sock");
  EXPECT_EQ(path.toString(), "dorvo.sock");
  EXPECT_EQ(Uri::parse("/tmp/a:b.sock").path, "/tmp/a:b.sock");
  EXPECT_EQ(Uri::parse("http://h").port, std::nullopt);

  // A non-numeric port, a port above 65535 and an unclosed bracket each throw instead of giving a
  // partial Uri.
  EXPECT_THROW(Uri::parse("tcp://host:port"), std::invalid_argument);
  EXPECT_THROW(Uri::parse("tcp://host:70000"), std::invalid_argument);
  EXPECT_THROW(Uri::parse("tcp://[::1:80"), std::invalid_argument);
}

TEST(Address, TransportKind) {
  struct Case { const char* address; TransportKind kind; };
  const Case cases[] = {
      {"dorvo.sock", TransportKind::UnixSocket},       {"/run/app/dorvo.sock", TransportKind::UnixSocket},
      {"tcp://127.0.0.1:8550", TransportKind::Tcp},      {"http://localhost:8550/", TransportKind::WebSocket},
      {"https://example.com/app", TransportKind::WebSocket}, {"ws://example.com", TransportKind::UnixSocket},
  };
  for (const auto& c : cases) EXPECT_EQ(transportKindFor(c.address), c.kind) << c.address;
}

TEST(Address, PageBaseAndAssetAddresses) {
  struct NameCase { const char* uri; const char* name; };
  // In these cases at most the first two path segments are kept, so "/a/b/c/d?x=1" gives "a/b". A
  // host without a path gives "", and a socket path gives itself.
  const NameCase names[] = {
      {"http://h:8550/a/b/c", "a/b"}, {"http://h/a/b/", "a/b"}, {"http://h/app/", "app"}, {"http://h/", ""},
      {"http://h", ""},               {"dorvo.sock", "dorvo.sock"}, {"/a/b/c/d?x=1", "a/b"}, {"tcp://h:1", ""},
  };
  for (const auto& c : names) EXPECT_EQ(getWebPageName(c.uri), c.name) << c.uri;

  // The base keeps scheme, host, port and IPv6 brackets, and drops userinfo, path, query and
  // fragment.
  EXPECT_EQ(getBaseUri("http://user@h:8550/app/page?x#y"), "http://h:8550");
  EXPECT_EQ(getBaseUri("https://[fe80::1]/x"), "https://[fe80::1]");

  struct AssetCase { const char* page; const char* asset; const char* uri; };
  // Asset paths are joined with exactly one slash whether or not either side has one, and the
  // page's query is dropped.
  const AssetCase assets[] = {
      {"http://h:8550/app/", "/images/a.png", "http://h:8550/app/images/a.png"},
      {"http://h:8550/app/", "images/a.png", "http://h:8550/app/images/a.png"},
      {"http://h:8550", "/a.png", "http://h:8550/a.png"},
      {"http://h:8550/app", "a.png", "http://h:8550/app/a.png"},
      {"https://h/app/?q=1", "a.png", "https://h/app/a.png"},
  };
  for (const auto& c : assets) EXPECT_EQ(getAssetUri(c.page, c.asset), c.uri) << c.page << " + " << c.asset;
}

TEST(Address, WebSocketUrl) {
  struct Case { const char* page; const char* url; };
  // http becomes ws and https becomes wss. Userinfo and port are kept, query and fragment are
  // dropped, and "ws" is appended after a single slash.
  const Case cases[] = {
      {"http://h:8550/app/", "ws://h:8550/app/ws"},
      {"https://h:8550/app/", "wss://h:8550/app/ws"},
      {"http://h:8550", "ws://h:8550/ws"},
      {"http://h:8550/", "ws://h:8550/ws"},
      {"http://h/a/b", "ws://h/a/b/ws"},
      {"http://user@[::1]:80/x/?q#f", "ws://user@[::1]:80/x/ws"},
  };
  for (const auto& c : cases) EXPECT_EQ(webSocketUrl(c.page), c.url) << c.page;
}

TEST(Address, PrivateIpLiterals) {
  struct Case { const char* host; std::optional<bool> isPrivate; };
  // For IPv4, private means 10/8, 172.16/12, 192.168/16 or loopback 127/8. For IPv6 it means ::1
  // or link-local fe80::/10, so febf is in and fec0 is out. IPv4-mapped forms are judged by the
  // mapped address, also when written in hex groups. Non-canonical text such as 127.1 or leading
  // zeros is no literal and gives nullopt.
  const Case cases[] = {
      {"127.0.0.1", true},      {"127.255.1.2", true},    {"192.168.1.10", true}, {"172.16.0.1", true},
      {"172.31.255.255", true}, {"10.1.2.3", true},       {"172.32.0.1", false},  {"172.15.0.1", false},
      {"192.169.0.1", false},   {"8.8.8.8", false},       {"11.0.0.1", false},    {"0.0.0.0", false},
      {"::1", true},            {"[::1]", true},          {"fe80::1", true},      {"[fe80::a:b%eth0]", true},
      {"febf::1", true},        {"fec0::1", false},       {"2001:db8::1", false}, {"::", false},
      {"0:0:0:0:0:0:0:1", true}, {"::ffff:127.0.0.1", true}, {"::ffff:8.8.8.8", false}, {"::ffff:7f00:1", true},
      // Not literals: a name lookup decides.
      {"localhost", std::nullopt}, {"example.com", std::nullopt}, {"127.1", std::nullopt}, {"127.0.0.01", std::nullopt},
      {"256.0.0.1", std::nullopt}, {"1.2.3.4.5", std::nullopt}, {"1:2:3", std::nullopt}, {"::1::", std::nullopt},
      {"1:2:3:4:5:6:7:8:9", std::nullopt}, {"12345::1", std::nullopt}, {"", std::nullopt}, {"fe80::1%", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(isPrivateIpLiteral(c.host), c.isPrivate) << c.host;
}

TEST(Address, RemoteServerAddresses) {
  struct Case { const char* address; bool remote; };
  // Besides socket paths, only loopback counts as local. Private networks are remote, and so is
  // anything that cannot be read with certainty, including userinfo that hides the real host.
  const Case cases[] = {
      // Unix-domain socket paths are this machine's, whatever they look like.
      {"dorvo.sock", false}, {"/run/app/dorvo.sock", false}, {"", false}, {"ws://example.com", false},
      {"relative/192.168.0.1:80", false},
      // Loopback hosts.
      {"tcp://127.0.0.1:8550", false}, {"tcp://127.45.6.7:1", false}, {"http://localhost:8550/", false},
      {"https://LocalHost/app", false}, {"http://localhost.:8550", false}, {"http://[::1]:8550/", false},
      {"tcp://[0:0:0:0:0:0:0:1]:9", false}, {"http://[::ffff:127.0.0.1]/", false},
      {"http://user@127.0.0.1:80/", false},
      // Other machines, private networks included.
      {"tcp://192.168.1.5:8550", true}, {"tcp://10.0.0.1:1", true}, {"http://172.16.0.1/", true},
      {"https://example.com/app", true}, {"http://8.8.8.8/", true}, {"tcp://[fe80::1]:1", true},
      {"tcp://[::ffff:10.0.0.1]:1", true}, {"http://[::]:80/", true}, {"tcp://0.0.0.0:8550", true},
      {"http://localhost.example.com/", true}, {"http://127.0.0.1.example.com/", true},
      {"http://mylocalhost/", true}, {"tcp://127.1:80", true},
      // Not readable with certainty: remote.
      {"tcp://host:port", true}, {"tcp://:8550", true}, {"http://", true}, {"tcp://[::1:80", true},
      {"http://a@evil.example@127.0.0.1/", true}, {"http://127.0.0.1\\@evil.example/", true},
  };
  for (const auto& c : cases) EXPECT_EQ(isRemoteServerAddress(c.address), c.remote) << c.address;
}

TEST(Address, UrlsARemoteServerMayLaunch) {
  struct Case { const char* url; bool allowed; };
  // Only http, https and mailto pass, compared without regard to case after surrounding spaces are
  // trimmed. A leading control character, a lookalike scheme or a missing scheme is refused.
  const Case cases[] = {
      {"https://example.com/", true},   {"http://example.com/a?b#c", true}, {"HTTPS://EXAMPLE.COM", true},
      {"mailto:someone@example.com", true}, {"  https://example.com  ", true},
      {"file:///etc/passwd", false},    {"FILE:///home", false},              {"/etc/passwd", false},
      {"ftp://example.com/", false},    {"javascript:alert(1)", false},       {"x-scheme-handler:run", false},
      {"smb://server/share", false},    {"", false},                          {"://x", false},
      {"httpx://example.com", false},   {"http", false},                      {"\x01https://example.com", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isUrlLaunchableForRemoteServer(c.url), c.allowed) << c.url;
}
