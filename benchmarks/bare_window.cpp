// The yardstick: an SDL window that draws one quad and waits to be closed.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <utility>

int main() {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_Init(SDL_INIT_VIDEO);
  // The attributes must be set before the window is created, because SDL reads them then.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 800, 480, SDL_WINDOW_OPENGL);
  // Creating the context also makes it current, which the GL calls below rely on.
  if (!window || !SDL_GL_CreateContext(window)) return 1;

  const std::pair<GLenum, const char*> shaders[] = {
      {GL_VERTEX_SHADER, "attribute vec4 corner; void main() { gl_Position = corner; }"},
      {GL_FRAGMENT_SHADER, "void main() { gl_FragColor = vec4(1.0); }"}};
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : shaders) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);

  constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  // Two floats per corner; GL fills in z as 0 and w as 1. With no buffer bound, it reads kCorners
  // from the program's own memory at the draw.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
  glEnableVertexAttribArray(0);
  // The four corners form two triangles that cover the whole window.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  SDL_GL_SwapWindow(window);

  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) continue;
}
