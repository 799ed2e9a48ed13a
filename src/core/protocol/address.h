#pragma once
// Page-address helpers: which transport an address selects, page names, base and asset
// addresses, the WebSocket endpoint, the private-address classification of IP literals, and
// the trust boundary between this machine's servers and remote ones.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorvo {

// A parsed absolute or relative URI reference (RFC 3986 split; no percent-decoding).
struct Uri {
  std::string scheme;     // lower case; "" for a plain path
  std::string authority;  // as written: userinfo@host:port
  std::string host;       // without brackets for IPv6 literals
  std::optional<int> port;
  std::string path;
  std::string query;      // without "?"
  std::string fragment;   // without "#"
  bool hasAuthority = false;

  // Throws std::invalid_argument for an unclosed "[" or a port that is not a number up to 65535.
  static Uri parse(std::string_view text);
  std::string toString() const;
};

enum class TransportKind { UnixSocket, Tcp, WebSocket };
// "http://" or "https://" → WebSocket, "tcp://" → TCP, anything else is a Unix-domain socket path.
TransportKind transportKindFor(std::string_view address);

// The URI's path without one leading and one trailing "/", cut to its first two segments.
std::string getWebPageName(std::string_view uri);
// Scheme, host and port of the URI, no path.
std::string getBaseUri(std::string_view uri);
// Scheme, host and port of the page URI; its path followed by the asset path (leading "/" dropped),
// with a "/" between them when the page path does not end in one.
std::string getAssetUri(std::string_view pageUri, std::string_view assetPath);

// The WebSocket URL for an "http(s)://" page address: ws/wss, the same authority, and the
// endpoint path "<path>/ws" (path without one leading and one trailing "/"), or "ws" for an
// empty path. Query and fragment are dropped.
std::string webSocketUrl(std::string_view pageAddress);

// For an IP address literal (IPv4 dotted quad, or IPv6 with or without brackets): whether it is
// private (IPv4 127/8, 192.168/16, 172.16/12, 10/8; IPv6 loopback ::1 or link-local fe80::/10,
// a zone suffix "%name" allowed). An IPv4-mapped IPv6 address (::ffff:a.b.c.d) is judged by its
// IPv4 part, since it reaches that IPv4 host. nullopt when the text is not an IP literal and
// needs a host lookup first.
std::optional<bool> isPrivateIpLiteral(std::string_view host);

// Whether the page address names a server on another machine, which is then not the user's own
// program: true for "tcp://" and "http(s)://" addresses whose host is neither "localhost" nor a
// loopback literal (127.0.0.0/8, ::1, ::ffff:127.x.y.z). Unix-domain socket paths are local.
// Addresses that cannot be read with certainty (no host, a bad port, several "@") count as
// remote. Hosts on private networks are remote: they are other machines all the same.
bool isRemoteServerAddress(std::string_view pageUrl);

// Whether a remote server may have `url` opened or probed on this machine: web pages (http,
// https) and mail (mailto) only, never local files or other registered handlers.
bool isUrlLaunchableForRemoteServer(std::string_view url);

}  // namespace dorvo
