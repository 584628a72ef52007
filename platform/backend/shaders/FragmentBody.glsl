	vec4 color = texture2D(bitmap, openfl_TextureCoordv);
	if (color.a == 0.0) {
		gl_FragColor = vec4(0.0, 0.0, 0.0, 0.0);
	} else if (openfl_HasColorTransform) {
		color = vec4(color.rgb / color.a, color.a);
		color = clamp(openfl_ColorOffsetv + color * vec4(openfl_ColorMultiplierv.rgb, 1.0), 0.0, 1.0);
		if (color.a > 0.0) {
			gl_FragColor = vec4(color.rgb * color.a * openfl_Alphav, color.a * openfl_Alphav);
		} else {
			gl_FragColor = vec4(0.0, 0.0, 0.0, 0.0);
		}
	} else {
		gl_FragColor = color * openfl_Alphav;
	}
