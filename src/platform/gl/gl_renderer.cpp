/*
 * Turns the scene's draw list into OpenGL ES 2.0 calls. Initialize must succeed before Render,
 * because it links the program and makes the builder and feed that Render dereferences. Render
 * brings atlas pages and written textures up to date, loads the frame's vertices into one shared
 * buffer and hands the views in turn to DrawView, which sets scissor, stencil and texture for each
 * batch. Batches find their picture through pageTextures by page number or through the textures
 * map by address. Colours are premultiplied from upload to blending.
 */
#include "platform/gl/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/log.h"

namespace sf {

namespace {
// uProjection holds the view's lower left corner in xy and 2 divided by its size in zw, which maps
// the view onto -1 to 1. With a left edge of 100 and a width of 400, x = 300 gives 200 * 0.005 - 1
// = 0, the middle.
const char *VertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUV;
attribute vec4 aColor;
attribute float aMode;
uniform vec4 uProjection;
varying vec2 vUV;
varying vec4 vColor;
varying float vMode;
void main() {
  vUV = aUV;
  vColor = aColor;
  vMode = aMode;
  gl_Position = vec4((aPosition - uProjection.xy) * uProjection.zw - 1.0, 0.0, 1.0);
}
)";

// Pictures are premultiplied; text reads its distance from alpha, the outline from a lower
// threshold of the same distance.
const char *FragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform float uMaskCut;
uniform float uTextSoftness;
varying vec2 vUV;
varying vec4 vColor;
varying float vMode;
void main() {
  vec4 texel = texture2D(uTexture, vUV);
  if (uMaskCut > 0.0 && texel.a < uMaskCut) {
    discard;
  }
  if (vMode < 0.5) {
    gl_FragColor = texel * vColor;
  } else {
    float threshold = vMode < 1.5 ? 0.5 : 0.3;
    float alpha = smoothstep(threshold - uTextSoftness, threshold + uTextSoftness, texel.a);
    gl_FragColor = vColor * alpha;
  }
}
)";

// Glyph pictures are named apart from the game's own.
constexpr const char *RegularPrefix = "\x01" "font/regular/";
constexpr const char *BoldPrefix = "\x01" "font/bold/";

// Returns 0 on failure, with the driver's message logged and the shader object already deleted.
// Otherwise the caller owns the shader.
unsigned Compile(const GLenum kind, const char *source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    Log::Error(std::string("Renderer: shader did not compile: ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Leaves the texture bound, which UploadPage relies on. ES 2.0 samples a texture whose sides are
// not powers of two only with clamped edges and a filter without mipmaps, so these parameters
// allow pictures of odd sizes.
void Upload(const unsigned id, const int width, const int height, const uint8_t *pixels) {
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Element 0 of levels is the first halving, not the full picture, so it becomes GL level 1. A 1024
// by 256 page goes on with 512 by 128 and ends 4 by 1, 2 by 1, 1 by 1, a side never falling below
// 1. The chain has to reach 1 by 1, since a mipmap filter over an incomplete chain samples black.
void UploadPage(const unsigned id, const int width, const int height, const uint8_t *pixels,
                const std::vector<std::vector<uint8_t>> &levels) {
  Upload(id, width, height, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  int w = width;
  int h = height;
  for (size_t level = 0; level < levels.size(); ++level) {
    w = std::max(1, w / 2);
    h = std::max(1, h / 2);
    glTexImage2D(GL_TEXTURE_2D, static_cast<int>(level) + 1, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 levels[level].data());
  }
}

} // namespace

GLRenderer::GLRenderer() = default;

void GLRenderer::StartMakingFonts() {
  Font::StartLoading(Font::SystemPath(Font::RegularFile), RegularPrefix);
  Font::StartLoading(Font::SystemPath(Font::BoldFile), BoldPrefix);
}

// The context has to be current still, as the ids are released through GL.
GLRenderer::~GLRenderer() {
  for (const unsigned id : pageTextures) {
    glDeleteTextures(1, &id);
  }
  for (auto &[key, texture] : textures) {
    glDeleteTextures(1, &texture.id);
  }
  // The buffers are generated only after a successful link. If linking failed their ids are still
  // 0, which glDeleteBuffers ignores.
  if (program != 0) {
    glDeleteProgram(program);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
  }
}

bool GLRenderer::Initialize() {
  const unsigned vs = Compile(GL_VERTEX_SHADER, VertexShader);
  const unsigned fs = Compile(GL_FRAGMENT_SHADER, FragmentShader);
  if (vs == 0 || fs == 0) {
    return false;
  }
  program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Locations take effect at link time, so they are bound before it. The numbers 0 to 3 are the
  // ones Render enables and DrawView points into Vertex.
  glBindAttribLocation(program, 0, "aPosition");
  glBindAttribLocation(program, 1, "aUV");
  glBindAttribLocation(program, 2, "aColor");
  glBindAttribLocation(program, 3, "aMode");
  glLinkProgram(program);
  // An attached shader is only marked here and goes away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    Log::Error("Renderer: shader program did not link");
    return false;
  }
  projectionLocation = glGetUniformLocation(program, "uProjection");
  maskCutLocation = glGetUniformLocation(program, "uMaskCut");
  textSoftnessLocation = glGetUniformLocation(program, "uTextSoftness");
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  // A missing font is not a failure: pictures can still be drawn, so Initialize goes on and
  // returns true.
  if (!regular.Load(Font::SystemPath(Font::RegularFile), RegularPrefix)) {
    Log::Error("Renderer: text will not show without DejaVu Sans (fonts-dejavu-core)");
  }
  bold.Load(Font::SystemPath(Font::BoldFile), BoldPrefix);
  builder = std::make_unique<DrawListBuilder>(atlas, regular, bold);
  feed = std::make_unique<AtlasFeed>(atlas, regular, bold);
  return true;
}

// Batch::page is an index into pageTextures, so ids are appended in the order the feed hands the
// pages over. Reordering or removing entries would give batches the wrong picture.
bool GLRenderer::PackIfChanged() {
  return feed->Update([this](const AtlasPage &page, const AtlasFeed::MipChain &levels) {
    unsigned id = 0;
    glGenTextures(1, &id);
    pageTextures.push_back(id);
    UploadPage(id, page.width, page.height, page.pixels.data(), levels);
  });
}

// Uploads only when the texture's version differs from the one last sent, so repeated calls within
// a frame cost a map lookup.
unsigned GLRenderer::TextureFor(const Texture &texture) {
  UploadedTexture &entry = textures[&texture];
  if (entry.id == 0) {
    glGenTextures(1, &entry.id);
  }
  if (entry.version != texture.Version()) {
    // Written textures hold straight alpha; the shader wants it premultiplied.
    std::vector<uint8_t> premultiplied = texture.Pixels();
    for (size_t i = 0; i < premultiplied.size(); i += 4) {
      const unsigned a = premultiplied[i + 3];
      for (size_t c = 0; c < 3; ++c) {
        // Adding 127 rounds to the nearest value instead of down: 100 at alpha 129 is 12900 / 255
        // = 50.6 and becomes 51. Alpha 255 leaves the channel unchanged.
        premultiplied[i + c] = static_cast<uint8_t>((premultiplied[i + c] * a + 127) / 255);
      }
    }
    Upload(entry.id, texture.Width(), texture.Height(), premultiplied.data());
    entry.version = texture.Version();
  }
  return entry.id;
}

// Keys may point at textures that are gone, so they are never dereferenced here; the weak pointer
// tells whether the source still lives.
void GLRenderer::ForgetDeadTextures() {
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

void GLRenderer::Render(const int width, const int height, const Color background) {
  PackIfChanged();
  builder->Build(frame);
  // Pictures and rare glyphs are made when a frame first asks for them; that frame is built
  // again with them, so it never shows without them.
  Pictures::MakeMissing(builder->Missing());
  if (PackIfChanged()) {
    builder->Build(frame);
  }
  for (const TexturePtr &texture : frame.textures) {
    TextureFor(*texture);
    // Must come before ForgetDeadTextures: an entry whose source was never set counts as expired
    // and would lose its upload.
    textures[texture.get()].source = texture;
  }
  ForgetDeadTextures();

  glViewport(0, 0, width, height);
  // A scissor would limit the clear to its rectangle, so it is off until the whole framebuffer is
  // cleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, background.a);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glUseProgram(program);
  glEnable(GL_BLEND);
  // The source factor is one because alpha is already multiplied in. Vertex colours need to be
  // premultiplied too, as the shader only scales them.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(glGetUniformLocation(program, "uTexture"), 0);

  // This buffer has to stay bound through the views, because DrawView's attribute pointers are
  // offsets into it.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(Vertex)), frame.vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  // ES 2.0 has no 32-bit indices without an extension, so batches are drawn as 16-bit runs.
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);
  lastDrawCalls = 0;
  for (const View &view : frame.views) {
    DrawView(view);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
}

void GLRenderer::DrawView(const View &view) {
  const GLint vx = static_cast<GLint>(std::lround(view.pixels.x));
  const GLint vy = static_cast<GLint>(std::lround(view.pixels.y));
  const GLsizei vw = static_cast<GLsizei>(std::lround(view.pixels.width));
  const GLsizei vh = static_cast<GLsizei>(std::lround(view.pixels.height));
  if (vw <= 0 || vh <= 0) {
    return;
  }
  glViewport(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  // Clearing obeys the scissor set just above, so only this view's rectangle is wiped. A view that
  // keeps the colours but uses masks still needs an empty stencil, or masks of an earlier view
  // would show through.
  if (view.clear) {
    glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else if (view.usesMasks) {
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  glUniform4f(projectionLocation, view.world.x, view.world.y, 2.0f / std::max(1e-6f, view.world.width),
              2.0f / std::max(1e-6f, view.world.height));
  // Text edges stay about one screen pixel soft whatever the zoom.
  glUniform1f(textSoftnessLocation, 0.09f);
  for (const Batch &batch : view.batches) {
    // A written texture takes precedence over an atlas page. A batch with neither, or with a page
    // that has no upload, is skipped.
    const unsigned texture = batch.texture != nullptr ? TextureFor(*batch.texture)
                             : batch.page >= 0 && static_cast<size_t>(batch.page) < pageTextures.size()
                                 ? pageTextures[static_cast<size_t>(batch.page)]
                                 : 0;
    if (texture == 0) {
      continue;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    if (batch.scissor.width > 0.0f && batch.scissor.height > 0.0f) {
      // Scissors are in the view's own units; the overlay's are pixels.
      const float sx = static_cast<float>(vw) / view.world.width;
      const float sy = static_cast<float>(vh) / view.world.height;
      // With 800 pixels across 400 units sx is 2, so a scissor starting 50 units inside the view
      // starts 100 pixels right of vx.
      glScissor(vx + static_cast<GLint>((batch.scissor.x - view.world.x) * sx),
                vy + static_cast<GLint>((batch.scissor.y - view.world.y) * sy),
                static_cast<GLsizei>(batch.scissor.width * sx), static_cast<GLsizei>(batch.scissor.height * sy));
    } else {
      // Undoes the narrower scissor an earlier batch may have left.
      glScissor(vx, vy, vw, vh);
    }
    switch (batch.stencil) {
    // Draws the mask's shape into the stencil alone, with colour writes off. The cut makes the
    // shader discard texels with alpha below 0.5; without it the whole quad would be marked,
    // transparent corners included.
    case StencilUse::Write:
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(GL_ALWAYS, 1, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      glUniform1f(maskCutLocation, 0.5f);
      break;
    case StencilUse::Inside:
    case StencilUse::Outside:
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(batch.stencil == StencilUse::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 0xff);
      // Masked drawing leaves the stencil as it is, so several batches can share one mask.
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glUniform1f(maskCutLocation, 0.0f);
      break;
    case StencilUse::None:
      glDisable(GL_STENCIL_TEST);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glUniform1f(maskCutLocation, 0.0f);
      break;
    }
    // Draw in runs the 16-bit index type can address.
    const uint32_t end = batch.first + batch.count;
    for (uint32_t start = batch.first; start < end;) {
      uint32_t minVertex = 0xffffffffu;
      uint32_t stop = start;
      std::vector<uint16_t> run;
      while (stop < end) {
        // Triangles are taken whole, three indices at a time, so a run never splits one.
        const uint32_t tri[3] = {frame.indices[stop], frame.indices[stop + 1], frame.indices[stop + 2]};
        const uint32_t low = std::min({minVertex, tri[0], tri[1], tri[2]});
        const uint32_t high = std::max({tri[0], tri[1], tri[2]});
        if (high - low > 65535u) {
          break;
        }
        minVertex = low;
        stop += 3;
      }
      for (uint32_t i = start; i < stop; ++i) {
        run.push_back(static_cast<uint16_t>(frame.indices[i] - minVertex));
      }
      const auto stride = static_cast<GLsizei>(sizeof(Vertex));
      // Indices are stored relative to the run's lowest vertex and the attribute pointers move up
      // by the same amount. With a lowest vertex of 70000, index 70005 is stored as 5 and still
      // reaches the same vertex.
      const auto base = static_cast<uintptr_t>(minVertex) * sizeof(Vertex);
      glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void *>(base + offsetof(Vertex, x)));
      glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void *>(base + offsetof(Vertex, u)));
      // Normalised, so colour bytes 0 to 255 arrive in the shader as 0 to 1.
      glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void *>(base + offsetof(Vertex, r)));
      glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void *>(base + offsetof(Vertex, mode)));
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(run.size() * sizeof(uint16_t)), run.data(), GL_STREAM_DRAW);
      // The null pointer means offset 0 in the bound index buffer, which was just refilled with
      // this run.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.size()), GL_UNSIGNED_SHORT, nullptr);
      ++lastDrawCalls;
      start = stop;
    }
  }
  // A mask batch may have come last, and with colour writes off the next clear would leave the
  // colours untouched.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Reads the framebuffer now bound, so call it after Render and before the buffers are swapped,
// when the back buffer's contents become undefined.
std::vector<uint8_t> GLRenderer::ReadPixels(const int width, const int height) const {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

} // namespace sf
