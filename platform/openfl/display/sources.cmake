target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DisplayList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Application.cpp)
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BitmapData.cpp)
# the threads that decode images in the background
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DecodeWorkers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PngDecode.cpp)
# shaders
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Shader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicsShader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShaderData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShaderInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShaderParameter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShaderParameterType.cpp)
# the texture-atlas player's display list: bitmaps, labels, drawing a tree into a bitmap
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Bitmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DisplayRaster.cpp)
# the renderers' source of bitmap pixels and shader bindings
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DisplayRenderSource.cpp)
# blend modes by name
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BlendMode.cpp)
