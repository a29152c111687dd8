#include "engine/net/html_form_post.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/net/percent_encoding.hpp"

namespace engine {
namespace {

struct Part {
  std::string headers;
  std::string content;
};

std::string readWhole(const std::filesystem::path& path) {
  const auto unreadable = [&] {
    return std::runtime_error("cannot read the form file '" + path.string() + "'");
  };
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) throw unreadable();
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw unreadable();
  return bytes;
}

std::string urlEncodedFields(const std::vector<FormField>& fields) {
  std::string body;
  for (const FormField& f : fields) {
    if (!body.empty()) body += '&';
    body += percentEncoded(f.name) + "=" + percentEncoded(f.value);
  }
  return body;
}

// A boundary that no part holds, so that no content can end its part early.
std::string boundaryFor(const std::vector<Part>& parts) {
  std::string boundary = "dunvale-form-boundary";
  auto clashes = [&] {
    for (const Part& p : parts) {
      if (p.content.find(boundary) != std::string::npos ||
          p.headers.find(boundary) != std::string::npos)
        return true;
    }
    return false;
  };
  while (clashes()) boundary += 'x';
  return boundary;
}

}  // namespace

HttpRequest htmlFormPost(std::string url, const std::vector<FormField>& fields,
                         const std::vector<FormFile>& files) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = std::move(url);
  if (files.empty()) {
    r.headers.push_back(HttpHeader{"Content-Type", "application/x-www-form-urlencoded"});
    r.body = urlEncodedFields(fields);
    return r;
  }
  std::vector<Part> parts;
  for (const FormField& f : fields) {
    parts.push_back(Part{"Content-Disposition: form-data; name=\"" + f.name + "\"\r\n", f.value});
  }
  for (const FormFile& f : files) {
    parts.push_back(Part{"Content-Disposition: form-data; name=\"" + f.field + "\"; filename=\"" +
                             f.path.filename().string() +
                             "\"\r\nContent-Type: application/octet-stream\r\n",
                         readWhole(f.path)});
  }
  const std::string boundary = boundaryFor(parts);
  for (const Part& p : parts) {
    r.body += "--" + boundary + "\r\n" + p.headers + "\r\n" + p.content + "\r\n";
  }
  r.body += "--" + boundary + "--\r\n";
  r.headers.push_back(HttpHeader{"Content-Type", "multipart/form-data; boundary=" + boundary});
  return r;
}

}  // namespace engine
