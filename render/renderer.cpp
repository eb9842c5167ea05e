/*
 * Draws every item of a list as one textured quad, a unit square that a matrix stretches into
 * place. draw() first drops textures that no longer fit the scale or the list; the drawItem()
 * overloads then find or make a texture and choose its area, and drawQuad() turns both into
 * uniforms. The constructor sets up the program, the vertex data and blending once, and each later
 * drawing relies on that state still being in force in the context.
 */
#include "render/renderer.hpp"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <set>
#include <stdexcept>

namespace tobrinzel {
namespace {

// Depth stays in w, which makes the texture follow the perspective.
constexpr const char* kVertexShader = R"(
  attribute vec2 corner;
  uniform mat4 toClip;
  uniform vec4 textureArea;
  varying vec2 place;
  void main() {
    vec4 position = toClip * vec4(corner, 0.0, 1.0);
    gl_Position = vec4(position.xy, 0.0, position.w);
    place = textureArea.xy + corner * textureArea.zw;
  })";

// Beyond its sides a texture is mirrored. The bias keeps resting pictures crisp.
constexpr const char* kFragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  uniform vec4 silhouette;
  varying vec2 place;
  void main() {
    vec2 mirrored = vec2(1.0 - abs(mod(place.x, 2.0) - 1.0), place.y);
    vec4 texel = texture2D(picture, mirrored, -0.5);
    gl_FragColor = mix(texel, silhouette * texel.a, silhouette.a);
  })";

// Compile errors are not looked at here: a shader that failed to compile makes the link fail,
// which buildProgram() checks.
void attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader; GL keeps it for as long as the program has it attached.
  glDeleteShader(shader);
}

GLuint buildProgram() {
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, kVertexShader);
  attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
  // Takes effect only at the next link, so it must come before it. The constructor feeds its
  // corners to this slot 0.
  glBindAttribLocation(program, 0, "corner");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  glDeleteProgram(program);
  throw std::runtime_error("the graphics driver cannot build the game's shaders; please update it");
}

glm::vec4 channelsOf(Colour colour) {
  // Expects 0xRRGGBB with nothing above the red: 0xff8000 gives 1, 0.5 and 0. The alpha is 1, so
  // the shader replaces the texel's colour completely and keeps just its coverage.
  return glm::vec4{colour >> 16, colour >> 8 & 0xff, colour & 0xff, 0xff} / 255.0F;
}

}  // namespace

Renderer::Renderer()
    : program_(buildProgram()),
      toClip_(glGetUniformLocation(program_, "toClip")),
      textureArea_(glGetUniformLocation(program_, "textureArea")),
      silhouette_(glGetUniformLocation(program_, "silhouette")) {
  // In the order of a triangle strip: four corners make the two triangles of the square.
  constexpr GLfloat kUnitSquare[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof kUnitSquare, kUnitSquare, GL_STATIC_DRAW);
  // Records the buffer that is bound at this moment, so the binding above must come first.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnableVertexAttribArray(0);
  glUseProgram(program_);
  glEnable(GL_BLEND);
  // The pixels are premultiplied, so the source is added as it is. White at half alpha is stored
  // as 0.5 and adds 0.5 to half of what lies behind.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(1, 1, 1, 1);
}

Renderer::~Renderer() {
  glDeleteBuffers(1, &corners_);
  glDeleteProgram(program_);
}

void Renderer::draw(const DrawList& list, const Viewport& viewport) {
  // Textures are made for one scale, so a change of scale makes all of them useless. At the first
  // call there are none to clear.
  if (viewport.scale() != textureScale_) textures_.clear();
  textureScale_ = viewport.scale();
  dropTexturesNotIn(list);

  const Size screen = viewport.screen();
  glViewport(0, 0, static_cast<GLsizei>(screen.width), static_cast<GLsizei>(screen.height));
  glClear(GL_COLOR_BUFFER_BIT);
  // Later items cover earlier ones, so the order of the list is the order of depth.
  for (const auto& item : list) {
    std::visit([&](const auto& each) { drawItem(each, viewport); }, item);
  }
}

// The address stands for the picture, so sprites of one picture share a texture. Transform and
// silhouette are left out, as they apply only while drawing.
Renderer::TextureKey Renderer::keyOf(const Sprite& sprite) {
  return sprite.picture;
}

// Place and colour are no part of the key, so the same words can be drawn elsewhere or in another
// colour without a new texture.
Renderer::TextureKey Renderer::keyOf(const TextRun& run) {
  return std::tuple{run.font, run.size, run.text};
}

// Before any new one is made, so that two backdrops are never held at once.
void Renderer::dropTexturesNotIn(const DrawList& list) {
  std::set<TextureKey> needed;
  for (const auto& item : list) {
    std::visit([&](const auto& each) { needed.insert(keyOf(each)); }, item);
  }
  std::erase_if(textures_, [&](const auto& entry) { return !needed.contains(entry.first); });
}

void Renderer::drawItem(const Sprite& sprite, const Viewport& viewport) {
  const Texture& texture =
      textures_.try_emplace(keyOf(sprite), sprite, textureScale_, workspace_).first->second;
  const Size screen = viewport.screen();
  Rect area = texture.content();
  if (sprite.fillsScreen) {
    // A backdrop covers the whole screen, not just the stage. At scale 2, with a bar of 100 pixels
    // on the left, the area starts at stage x -50.
    const Point corner = viewport.toStage({0, 0});
    area = {corner.x, corner.y, screen.width / viewport.scale(), screen.height / viewport.scale()};
  }
  drawQuad(texture, area, viewport.toScreen() * sprite.transform, screen, sprite.silhouette);
}

// Text is rasterised at the screen's own size and set on whole pixels, so it stays sharp.
void Renderer::drawItem(const TextRun& run, const Viewport& viewport) {
  const Texture& texture = textures_.try_emplace(keyOf(run), run, textureScale_).first->second;
  const Point start = project(viewport.toScreen(), run.baselineStart);
  // The texture is already in screen pixels, so it is moved but not scaled. It holds coverage
  // alone; the colour comes in as a silhouette.
  drawQuad(texture, texture.content(), translation({std::round(start.x), std::round(start.y)}),
           viewport.screen(), run.colour);
}

void Renderer::drawQuad(const Texture& texture, Rect area, const Transform& toScreen, Size screen,
                        std::optional<Colour> silhouette) const {
  // Read from right to left: the unit square grows to the area, moves to its place, goes to screen
  // pixels and then to clip space, where y points up. On a screen 800 wide, x 400 becomes 400 * 2
  // / 800 - 1 = 0.
  const glm::mat4 toClip(translation({-1, 1}) * scaling(2 / screen.width, -2 / screen.height) *
                         toScreen * translation({area.x, area.y}) *
                         scaling(area.width, area.height));
  const Rect whole = texture.bounds();
  // The area as a fraction of the whole texture: 100 pixels padded to 128 use 0 to 0.78. A
  // backdrop's area may go beyond 0 to 1, and the shader mirrors it sideways.
  const glm::vec4 textureArea{(area.x - whole.x) / whole.width, (area.y - whole.y) / whole.height,
                              area.width / whole.width, area.height / whole.height};
  // An alpha of 0 makes the shader's mix() keep the texel as it is.
  const glm::vec4 colour = silhouette ? channelsOf(*silhouette) : glm::vec4{0};

  texture.bind();
  glUniformMatrix4fv(toClip_, 1, GL_FALSE, glm::value_ptr(toClip));
  glUniform4fv(textureArea_, 1, glm::value_ptr(textureArea));
  glUniform4fv(silhouette_, 1, glm::value_ptr(colour));
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace tobrinzel
