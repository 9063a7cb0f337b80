# Fails when the window layer calls OpenGL that OpenGL ES 2 and WebGL lack (the fixed-function
# pipeline, client arrays, read buffers, sized texture formats): the browser build draws with the
# same code.
file(GLOB files ${ROOT}/src/platform/sdl/*.h ${ROOT}/src/platform/sdl/*.cpp)
set(desktop_only "gl(Begin|End|Vertex[0-9]|TexCoord[0-9]|Color[0-9]|Ortho|Frustum|MatrixMode|LoadIdentity|LoadMatrix|PushMatrix|PopMatrix|Translate|Rotate|Scale|EnableClientState|DisableClientState|VertexPointer|ColorPointer|TexCoordPointer|ReadBuffer|DrawBuffer|TexEnv|ClientActiveTexture)[a-z]*\\(|GL_(QUADS|QUAD_STRIP|POLYGON|LIGHTING|RGBA8|RGB8|BGRA|TEXTURE_ENV)[^_A-Z0-9]")
set(bad "")
foreach(f ${files})
  file(STRINGS "${f}" hits REGEX "${desktop_only}")
  foreach(h ${hits})
    list(APPEND bad "${f}: ${h}")
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "OpenGL that ES 2 lacks, in the window layer:\n${bad}")
endif()
message(STATUS "the window layer keeps to OpenGL ES 2")
