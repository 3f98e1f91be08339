#include "page_reader.h"

#include <cstdlib>
#include <set>

namespace {

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

void AppendUtf8(unsigned long code, std::string* out) {
  if (code < 0x80) {
    *out += static_cast<char>(code);
  } else if (code < 0x800) {
    *out += static_cast<char>(0xC0 | (code >> 6));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out += static_cast<char>(0xE0 | (code >> 12));
    *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (code >> 18));
    *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Character references decoded as a browser does, the text in UTF-8; a
// reference this reader does not know is kept as written.
std::string Decoded(const std::string& text) {
  static const std::pair<const char*, const char*> kNamed[] = {{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t end = text[at] == '&' ? text.find(';', at) : std::string::npos;
    if (end == std::string::npos || end - at > 10) {
      out += text[at];
      continue;
    }
    const std::string name = text.substr(at + 1, end - at - 1);
    bool known = false;
    if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      char* stop = nullptr;
      const unsigned long code = std::strtoul(name.c_str() + (hex ? 2 : 1), &stop, hex ? 16 : 10);
      if (stop != nullptr && *stop == '\0' && code > 0 && code < 0x110000) {
        AppendUtf8(code, &out);
        known = true;
      }
    } else {
      for (const auto& entity : kNamed) {
        if (name == entity.first) {
          out += entity.second;
          known = true;
        }
      }
    }
    if (!known) {
      out += text[at];
      continue;
    }
    at = end;
  }
  return out;
}

bool IsVoid(const std::string& tag) {
  static const std::set<std::string> kVoid = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                              "input", "link", "meta", "param", "source", "track", "wbr"};
  return kVoid.count(tag) != 0;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The attributes of an opening tag, from just past its name to its '>'.
std::vector<std::pair<std::string, std::string>> AttributesOf(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> attributes;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (IsSpace(text[at]) || text[at] == '/')) ++at;
    const std::size_t nameStart = at;
    while (at < text.size() && !IsSpace(text[at]) && text[at] != '=' && text[at] != '/') ++at;
    if (at == nameStart) break;
    const std::string name = Lower(text.substr(nameStart, at - nameStart));
    std::string value;
    if (at < text.size() && text[at] == '=') {
      ++at;
      if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
        const char quote = text[at];
        const std::size_t close = text.find(quote, at + 1);
        const std::size_t end = close == std::string::npos ? text.size() : close;
        value = text.substr(at + 1, end - at - 1);
        at = end + 1;
      } else {
        const std::size_t valueStart = at;
        while (at < text.size() && !IsSpace(text[at])) ++at;
        value = text.substr(valueStart, at - valueStart);
      }
    }
    attributes.emplace_back(name, Decoded(value));
  }
  return attributes;
}

}  // namespace

std::string PageElement::Attribute(const std::string& name) const {
  for (const auto& attribute : attributes) {
    if (attribute.first == name) return attribute.second;
  }
  return "";
}

bool PageElement::HasClass(const std::string& name) const {
  const std::string classes = " " + Attribute("class") + " ";
  return classes.find(" " + name + " ") != std::string::npos;
}

const PageElement* Page::ById(const std::string& id) const {
  for (const PageElement& element : elements) {
    if (element.Attribute("id") == id) return &element;
  }
  return nullptr;
}

std::vector<const PageElement*> Page::Inside(const PageElement& outer) const {
  const int index = static_cast<int>(&outer - elements.data());
  std::vector<const PageElement*> inside;
  for (const PageElement& element : elements) {
    int parent = element.parent;
    while (parent > index) parent = elements[parent].parent;
    if (parent == index) inside.push_back(&element);
  }
  return inside;
}

Page ReadPage(const std::string& html) {
  Page page;
  std::vector<std::size_t> open;  // indices of the elements not yet closed
  const auto addText = [&](const std::string& text) {
    for (const std::size_t index : open) page.elements[index].text += text;
  };
  std::size_t at = 0;
  while (at < html.size()) {
    const std::size_t tag = html.find('<', at);
    addText(Decoded(html.substr(at, (tag == std::string::npos ? html.size() : tag) - at)));
    if (tag == std::string::npos) break;
    if (html.compare(tag, 4, "<!--") == 0) {
      const std::size_t end = html.find("-->", tag);
      at = end == std::string::npos ? html.size() : end + 3;
      continue;
    }
    const std::size_t end = html.find('>', tag);
    if (end == std::string::npos) {
      page.problem = "a tag without its '>'";
      break;
    }
    at = end + 1;
    if (html[tag + 1] == '!') continue;  // <!DOCTYPE html>
    if (html[tag + 1] == '/') {
      const std::string name = Lower(html.substr(tag + 2, end - tag - 2));
      if (open.empty() || page.elements[open.back()].tag != name) {
        page.problem = "</" + name + "> closes no open <" + name + ">";
        break;
      }
      open.pop_back();
      continue;
    }
    std::size_t nameEnd = tag + 1;
    while (nameEnd < end && !IsSpace(html[nameEnd]) && html[nameEnd] != '/') ++nameEnd;
    PageElement element;
    element.tag = Lower(html.substr(tag + 1, nameEnd - tag - 1));
    element.attributes = AttributesOf(html.substr(nameEnd, end - nameEnd));
    element.parent = open.empty() ? -1 : static_cast<int>(open.back());
    page.elements.push_back(element);
    if (element.tag == "style" || element.tag == "script") {
      // Raw text: read whole up to the closing tag.
      const std::string closing = "</" + element.tag + ">";
      const std::size_t close = Lower(html).find(closing, at);
      const std::size_t stop = close == std::string::npos ? html.size() : close;
      page.elements.back().text = html.substr(at, stop - at);
      addText(page.elements.back().text);
      at = close == std::string::npos ? html.size() : close + closing.size();
    } else if (!IsVoid(element.tag)) {
      open.push_back(page.elements.size() - 1);
    }
  }
  if (page.problem.empty() && !open.empty()) page.problem = "<" + page.elements[open.back()].tag + "> is never closed";
  return page;
}

namespace {

// A link into the guide to the findings loads nothing until a reader follows it.
bool IsGuideLink(const PageElement& element, const std::string& href) {
  return element.tag == "a" && href.compare(0, 8, "file:///") == 0 &&
         href.find("/checker-findings.md#mc") != std::string::npos;
}

}  // namespace

std::vector<std::string> OutsideReferences(const Page& page) {
  static const std::set<std::string> kLoadingTags = {"script", "link",  "img",   "iframe", "frame",   "object",
                                                     "embed",  "base",  "audio", "video",  "source",  "track",
                                                     "form",   "input", "svg",   "image",  "picture", "portal"};
  static const std::set<std::string> kLoadingAttributes = {"src",    "srcset", "action",     "formaction", "poster",
                                                           "data",   "ping",   "background", "xlink:href", "manifest",
                                                           "import", "lowsrc", "http-equiv"};
  std::vector<std::string> found;
  for (const PageElement& element : page.elements) {
    if (kLoadingTags.count(element.tag) != 0) found.push_back("a <" + element.tag + "> element");
    for (const auto& attribute : element.attributes) {
      const std::string& name = attribute.first;
      const std::string value = Lower(attribute.second);
      if (kLoadingAttributes.count(name) != 0 || name.compare(0, 2, "on") == 0) {
        found.push_back("<" + element.tag + " " + name + "=\"" + attribute.second + "\">");
      } else if (name == "href" && value.compare(0, 1, "#") != 0 && !IsGuideLink(element, value)) {
        found.push_back("<" + element.tag + " href=\"" + attribute.second + "\">");
      } else if (name == "style" &&
                 (value.find("url(") != std::string::npos || value.find("image-set(") != std::string::npos)) {
        found.push_back("<" + element.tag + " style=\"" + attribute.second + "\">");
      }
    }
    if (element.tag == "style") {
      const std::string css = Lower(element.text);
      for (const char* loading : {"url(", "@import", "image-set(", "@font-face"}) {
        if (css.find(loading) != std::string::npos) found.push_back(std::string("a style sheet with ") + loading);
      }
    }
  }
  return found;
}

std::vector<std::string> BrokenLinks(const Page& page) {
  std::set<std::string> ids;
  for (const PageElement& element : page.elements) {
    const std::string id = element.Attribute("id");
    if (!id.empty()) ids.insert(id);
  }
  std::vector<std::string> broken;
  for (const PageElement& element : page.elements) {
    const std::string href = element.Attribute("href");
    if (href.size() > 1 && href[0] == '#' && ids.count(href.substr(1)) == 0) broken.push_back(href);
  }
  return broken;
}
