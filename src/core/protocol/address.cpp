/*
 * Parses and classifies the server and link addresses the client deals with. Uri::parse splits
 * text into scheme, authority (then host and port), path, query and fragment. getWebPageName,
 * getBaseUri, getAssetUri and webSocketUrl derive new addresses from that split. The IPv4 and IPv6
 * literal parsers back the private and loopback tests used by isPrivateIpLiteral and
 * isRemoteServerAddress. Only a malformed authority throws std::invalid_argument; the other
 * helpers report failure with nullopt or false.
 */
#include "core/protocol/address.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

namespace dorvo {
namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The scheme when `text` starts with one (ALPHA *(ALPHA / DIGIT / "+" / "-" / ".") ":").
std::optional<std::string_view> leadingScheme(std::string_view text) {
  if (text.empty() || !isAlpha(text[0])) return std::nullopt;
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    // Any leading run of scheme characters ended by ':' counts, so "host:80" yields the scheme
    // "host"; text with no ':' has no scheme.
    if (c == ':') return text.substr(0, i);
    if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  return std::nullopt;
}

std::optional<int> parsePort(std::string_view digits) {
  // An empty port, as in "host:", means no port rather than an error.
  if (digits.empty()) return std::nullopt;
  int port = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // The leading-digit test rules out a sign that from_chars would accept; 0 to 65535 is the port
  // range.
  if (ec != std::errc() || end != digits.data() + digits.size() || port < 0 || port > 65535 || !isDigit(digits[0]))
    throw std::invalid_argument("Invalid port in address");
  return port;
}

void splitAuthority(Uri& uri) {
  std::string_view hostPort = uri.authority;
  // User info is dropped up to the last "@", so "u@x@h:1" keeps "h:1".
  if (auto at = hostPort.rfind('@'); at != std::string_view::npos) hostPort.remove_prefix(at + 1);
  // A bracketed IPv6 literal: the host is stored without brackets, and only ":port" may follow the
  // "]".
  if (!hostPort.empty() && hostPort.front() == '[') {
    const auto close = hostPort.find(']');
    if (close == std::string_view::npos) throw std::invalid_argument("Unclosed \"[\" in address");
    uri.host = std::string(hostPort.substr(1, close - 1));
    std::string_view rest = hostPort.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') throw std::invalid_argument("Invalid port in address");
      uri.port = parsePort(rest.substr(1));
    }
    return;
  }
  // Otherwise the last ':' separates the port; with none, npos makes substr keep the whole text as
  // host.
  const auto colon = hostPort.rfind(':');
  uri.host = std::string(hostPort.substr(0, colon));
  if (colon != std::string_view::npos) uri.port = parsePort(hostPort.substr(colon + 1));
}

// scheme://host:port of a URI (IPv6 hosts in brackets, no user info), or "" without an authority.
std::string origin(const Uri& uri) {
  std::string out;
  if (!uri.scheme.empty()) out = uri.scheme + ":";
  if (!uri.hasAuthority) return out;
  out += "//";
  // Hosts are stored without brackets, so a ':' marks an IPv6 literal that must be bracketed
  // again.
  out += uri.host.find(':') != std::string::npos ? "[" + uri.host + "]" : uri.host;
  if (uri.port) out += ":" + std::to_string(*uri.port);
  return out;
}

std::string_view trimOneSlash(std::string_view path) {
  // At most one slash is removed from each end: "//a//" becomes "/a/".
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  return path;
}

std::optional<uint32_t> parseIpv4(std::string_view s) {
  uint32_t address = 0;
  int parts = 0;
  size_t i = 0;
  while (parts < 4) {
    size_t end = i;
    while (end < s.size() && isDigit(s[end])) ++end;
    const size_t length = end - i;
    // 1 to 3 digits, no leading zero, at most 255.
    if (length == 0 || length > 3 || (length > 1 && s[i] == '0')) return std::nullopt;
    int value = 0;
    for (size_t k = i; k < end; ++k) value = value * 10 + (s[k] - '0');
    if (value > 255) return std::nullopt;
    address = (address << 8) | uint32_t(value);
    ++parts;
    if (parts < 4) {
      if (end >= s.size() || s[end] != '.') return std::nullopt;
      i = end + 1;
    } else if (end != s.size()) {
      return std::nullopt;
    }
  }
  return address;
}

std::optional<uint16_t> parseHexGroup(std::string_view token) {
  if (token.empty() || token.size() > 4) return std::nullopt;
  uint16_t value = 0;
  // Base 16 accepts either letter case; the four-digit limit keeps the value within 16 bits.
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value, 16);
  if (ec != std::errc() || end != token.data() + token.size()) return std::nullopt;
  return value;
}

// RFC 4291 text form: eight hex groups, one "::" allowed, an IPv4 dotted quad allowed at the end.
std::optional<std::array<uint16_t, 8>> parseIpv6(std::string_view s) {
  std::vector<uint16_t> before, after;
  bool gap = false;
  size_t i = 0;
  // Groups before "::" go to before and those after it to after; the gap is later filled with
  // zeros between them.
  if (s.substr(0, 2) == "::") {
    gap = true;
    i = 2;
  } else if (!s.empty() && s.front() == ':') {
    return std::nullopt;
  }
  while (i < s.size()) {
    auto& groups = gap ? after : before;
    const size_t end = s.find(':', i);
    const std::string_view token = s.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
    // A dotted quad is allowed only as the last token and counts as two groups.
    if (token.find('.') != std::string_view::npos) {
      auto v4 = end == std::string_view::npos ? parseIpv4(token) : std::nullopt;
      if (!v4) return std::nullopt;
      groups.push_back(uint16_t(*v4 >> 16));
      groups.push_back(uint16_t(*v4 & 0xFFFF));
      break;
    }
    auto group = parseHexGroup(token);
    if (!group) return std::nullopt;
    groups.push_back(*group);
    if (end == std::string_view::npos) break;
    i = end + 1;
    if (i < s.size() && s[i] == ':') {
      if (gap) return std::nullopt;  // a second "::"
      gap = true;
      ++i;
    } else if (i == s.size()) {
      return std::nullopt;  // a single trailing ":"
    }
  }
  const size_t total = before.size() + after.size();
  // With "::" the gap must stand for at least one group; without it exactly eight are needed.
  // Example: "fe80::1" gives before [fe80], after [1] and the address fe80:0:0:0:0:0:0:1.
  if (gap ? total > 7 : total != 8) return std::nullopt;
  std::array<uint16_t, 8> address{};
  std::copy(before.begin(), before.end(), address.begin());
  // after is right-aligned so the zeros sit in the middle; "::" alone gives all zeros.
  std::copy(after.begin(), after.end(), address.end() - after.size());
  return address;
}

bool isPrivateIpv4(uint32_t a) {
  struct Range { uint32_t network, mask; };
  static constexpr Range kPrivate[] = {
      {0x7F000000, 0xFF000000},  // 127.0.0.0/8
      {0xC0A80000, 0xFFFF0000},  // 192.168.0.0/16
      {0xAC100000, 0xFFF00000},  // 172.16.0.0/12
      {0x0A000000, 0xFF000000},  // 10.0.0.0/8
  };
  for (const auto& range : kPrivate)
    if ((a & range.mask) == range.network) return true;
  return false;
}

bool isPrivateIpv6(const std::array<uint16_t, 8>& g) {
  const bool zeroPrefix = g[0] == 0 && g[1] == 0 && g[2] == 0 && g[3] == 0 && g[4] == 0;
  if (zeroPrefix && g[5] == 0 && g[6] == 0 && g[7] == 1) return true;       // ::1
  // The mask keeps the top ten bits, so fe80:: through febf:: all count as link-local.
  if ((g[0] & 0xFFC0) == 0xFE80) return true;                               // fe80::/10
  // An IPv4-mapped address is judged by its IPv4 part alone.
  if (zeroPrefix && g[5] == 0xFFFF) return isPrivateIpv4(uint32_t(g[6]) << 16 | g[7]);  // ::ffff:a.b.c.d
  return false;
}

bool isLoopbackIpv4(uint32_t a) { return (a & 0xFF000000) == 0x7F000000; }

bool isLoopbackIpLiteral(std::string_view host) {
  if (auto v4 = parseIpv4(host)) return isLoopbackIpv4(*v4);
  auto v6 = parseIpv6(host);
  if (!v6) return false;
  const auto& g = *v6;
  const bool zeroPrefix = g[0] == 0 && g[1] == 0 && g[2] == 0 && g[3] == 0 && g[4] == 0;
  if (zeroPrefix && g[5] == 0 && g[6] == 0 && g[7] == 1) return true;                      // ::1
  if (zeroPrefix && g[5] == 0xFFFF) return isLoopbackIpv4(uint32_t(g[6]) << 16 | g[7]);  // ::ffff:127.x.y.z
  return false;
}

bool isLocalHostName(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);  // the fully qualified form "localhost."
  // Case is ignored, so "LocalHost." matches too.
  return lowerAscii(host) == "localhost";
}

std::string_view trimAsciiSpace(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const auto first = s.find_first_not_of(kSpace);
  // Empty or all-space input gives an empty view.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

Uri Uri::parse(std::string_view text) {
  Uri uri;
  std::string_view rest = text;
  // Only the scheme is lower-cased; host, path, query and fragment keep their case.
  if (auto scheme = leadingScheme(rest)) {
    uri.scheme = lowerAscii(*scheme);
    rest.remove_prefix(scheme->size() + 1);
  }
  // An authority exists only after "//" and runs to the first '/', '?' or '#'; splitAuthority may
  // throw std::invalid_argument here.
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    const auto end = rest.find_first_of("/?#");
    uri.authority = std::string(rest.substr(0, end));
    uri.hasAuthority = true;
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    splitAuthority(uri);
  }
  // The fragment is split off before the query, so a '?' after '#' stays in the fragment.
  if (auto hash = rest.find('#'); hash != std::string_view::npos) {
    uri.fragment = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  if (auto question = rest.find('?'); question != std::string_view::npos) {
    uri.query = std::string(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }
  uri.path = std::string(rest);
  return uri;
}

// Rebuilds from the parts with the authority verbatim; an empty query or fragment is dropped, so
// "a?#" comes back as "a".
std::string Uri::toString() const {
  std::string out;
  if (!scheme.empty()) out = scheme + ":";
  if (hasAuthority) out += "//" + authority;
  out += path;
  if (!query.empty()) out += "?" + query;
  if (!fragment.empty()) out += "#" + fragment;
  return out;
}

TransportKind transportKindFor(std::string_view address) {
  if (address.starts_with("http://") || address.starts_with("https://")) return TransportKind::WebSocket;
  if (address.starts_with("tcp://")) return TransportKind::Tcp;
  return TransportKind::UnixSocket;
}

std::string getWebPageName(std::string_view uri) {
  const Uri parsed = Uri::parse(uri);
  const std::string_view path = trimOneSlash(parsed.path);
  const auto first = path.find('/');
  if (first == std::string_view::npos) return std::string(path);
  // Keeps the first two path segments: "/a/b/c/" trims to "a/b/c" and yields "a/b", while "/a/"
  // yields "a".
  const auto second = path.find('/', first + 1);
  return std::string(path.substr(0, second));
}

std::string getBaseUri(std::string_view uri) { return origin(Uri::parse(uri)); }

std::string getAssetUri(std::string_view pageUri, std::string_view assetPath) {
  const Uri page = Uri::parse(pageUri);
  if (assetPath.starts_with('/')) assetPath.remove_prefix(1);
  std::string path = page.path;
  if (path.empty() || path.back() != '/') path += '/';
  path += assetPath;
  return origin(page) + path;
}

std::string webSocketUrl(std::string_view pageAddress) {
  const Uri page = Uri::parse(pageAddress);
  std::string endpoint(trimOneSlash(page.path));
  if (!endpoint.empty()) endpoint += '/';
  endpoint += "ws";
  return (page.scheme == "https" ? "wss://" : "ws://") + page.authority + "/" + endpoint;
}

// Accepts a host with or without brackets and drops a non-empty IPv6 zone such as "%eth0"; nullopt
// means the text is no IP literal, as with a host name.
std::optional<bool> isPrivateIpLiteral(std::string_view host) {
  if (auto v4 = parseIpv4(host)) return isPrivateIpv4(*v4);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (auto zone = host.find('%'); zone != std::string_view::npos && zone + 1 < host.size()) host = host.substr(0, zone);
  if (auto v6 = parseIpv6(host)) return isPrivateIpv6(*v6);
  return std::nullopt;
}

bool isRemoteServerAddress(std::string_view pageUrl) {
  // A Unix socket address is never remote.
  if (transportKindFor(pageUrl) == TransportKind::UnixSocket) return false;
  Uri uri;
  try {
    uri = Uri::parse(pageUrl);
  } catch (const std::invalid_argument&) {
    // A malformed authority counts as remote.
    return true;
  }
  // Tools disagree on which "@" ends the user part; such an address is not trusted as local.
  if (uri.host.empty() || uri.authority.find('@') != uri.authority.rfind('@')) return true;
  return !isLocalHostName(uri.host) && !isLoopbackIpLiteral(uri.host);
}

bool isUrlLaunchableForRemoteServer(std::string_view url) {
  // Surrounding ASCII space is ignored and the scheme is compared case-insensitively; a URL
  // without a scheme is refused.
  const auto scheme = leadingScheme(trimAsciiSpace(url));
  if (!scheme) return false;
  const std::string name = lowerAscii(*scheme);
  return name == "http" || name == "https" || name == "mailto";
}

}  // namespace dorvo
